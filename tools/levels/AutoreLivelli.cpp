/*
 * Turns plan entries into level files, letting a bot play each candidate before it is saved. For
 * each selected entry the loop builds a level for the attempt number, has the bot play it and
 * saves it only when the bot wins within the time limit. One result per selected entry is handed
 * to the callback, if there is one, and returned, whether or not a file was written.
 */
#include "tools/levels/AutoreLivelli.h"

#include "engine/FileSystem.h"
#include "ladder/Livello.h"
#include "tools/content/PartitaBot.h"
#include "tools/levels/TestoLivello.h"

#include <cstdio>
#include <memory>

namespace vc {

std::vector<AutoreLivelli::Esito> AutoreLivelli::Scrivi(const std::vector<VoceLivello>& voci, const std::string& cartella,
                                                        const std::set<std::string>& solo, int tentativi,
                                                        const std::function<void(const Esito&)>& riga) {
  std::vector<Esito> esiti;
  for (const VoceLivello& voce : voci) {
    if (!solo.empty() && !solo.count(voce.nome)) continue;
    Esito e;
    e.nome = voce.nome;
    // Without generated blocks every attempt would build the same level, so one is enough; a
    // failed save also leaves `scritto` false and uses up an attempt.
    for (int t = 0; t < (voce.haBlocchi ? tentativi : 1) && !e.scritto; ++t) {
      e.tentativi = t + 1;
      std::string errore;
      std::optional<Livello> livello = PianoLivelli::Costruisci(voce, t, errore);
      // A build error ends the attempts at once, and its text becomes the result line.
      if (!livello) {
        e.riga = errore;
        break;
      }
      const EsitoPartitaBot partita = GiocaLivelloConBot(std::make_shared<Livello>(*livello), voce.modalita);
      const bool vinto = partita.bot.esito == BotScalatore::Esito::Vinto;
      const bool inTempo = partita.bot.tempo <= partita.tempoRiferimento + margineTempoRiferimento;
      const std::string come = vinto && !inTempo     ? " (too slow)"
                               : partita.bot.motivo.empty() ? std::string()
                                                           : " (" + partita.bot.motivo + ")";
      char buf[200];
      std::snprintf(buf, sizeof buf, "Livello_%-10s %4zu rungs  reference %6.2f s  bot %6.2f s  stars %d  attempt %d  %s",
                    voce.nome.c_str(), livello->mappa.size(), partita.tempoRiferimento, partita.bot.tempo,
                    partita.bot.stelle, t + 1, BotScalatore::NomeEsito(partita.bot.esito));
      e.riga = buf + come;
      if (vinto && inTempo) e.scritto = SalvaLivello(*livello, FileSystem::Join(cartella, "Livello_" + voce.nome + ".json"));
    }
    if (!e.scritto) e.riga += "  NOT WRITTEN";
    if (riga) riga(e);
    esiti.push_back(std::move(e));
  }
  return esiti;
}

}  // namespace vc
