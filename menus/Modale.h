// Modale: a modal dialog over a screen. Opening it tells the router a modal
// is open (the back key then does nothing) and blocks menu touches until its
// appear has finished; closing does the same the other way. Its buttons are
// wired by the owner screen's builder to that screen's actions.
#pragma once

#include "engine/Component.h"
#include "menus/DatiModale.h"

#include <memory>
#include <string>

namespace vc {

class Canvas;
class Image;
class Text;

class Modale : public Component {
 public:
  // ---- configuration (set by the builder) ----
  bool impostaOnStart = true;
  std::shared_ptr<DatiModale> datiModale;
  Text* scrittaTitolo = nullptr;
  Text* scrittaSottotitolo = nullptr;
  Text* scrittaBottoneSi = nullptr;
  Text* scrittaBottoneNo = nullptr;
  Image* iconaSi = nullptr;

  // ---- state ----
  bool isAperta = false;
  std::string nomeIconaSi;  // the icon on the yes button

  void Start() override;

  // Fills it from `datiModale`, when set.
  void ImpostaModale();
  void ImpostaModale(const DatiModale& dati);
  void ImpostaModale(const std::string& iconaSi, const StringaTradotta& titolo, const StringaTradotta& sottotitolo,
                     const StringaTradotta& si, const StringaTradotta& no);
  void Apri();
  void Chiudi();
};

}  // namespace vc
