/*
 * Keeps a ring and a card placed around a rung as the camera sees it. Mostra stores the rung's
 * world point and dresses the widgets; Disponi projects that point to pixels, divides by the
 * canvas scale and places both. LateUpdate repeats the placing, so they follow a moving camera or
 * a resized screen.
 */
#include "presentation/SuggerimentoPiolo.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/Accessibilita.h"
#include "presentation/IconePioli.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"

#include <algorithm>
#include <cmath>

namespace vc {

std::string SuggerimentoPiolo::PercorsoNome(TipoPiolo tipo) { return "Testi/Pioli/" + NomeTipoPiolo(tipo); }

std::string SuggerimentoPiolo::PercorsoConsiglio(TipoPiolo tipo) { return PercorsoNome(tipo) + "_Consiglio"; }

void SuggerimentoPiolo::Mostra(TipoPiolo tipoPiolo, float altezza) {
  tipo = tipoPiolo;
  puntoMondo = Vector3(asseScalaX, altezza, 0.0f);
  const Color colore = IconePioli::Colore(tipo);
  if (icona) icona->SetSprite(IconePioli::Immagine(tipo));
  if (piastra) piastra->SetColor(colore);
  if (bordoAnello) bordoAnello->SetColor(Color::Lerp(colore, Color::White(), 0.35f));
  // If the text does not load, the label keeps its previous name.
  if (nome)
    if (auto testo = StringaTradotta::CaricaCondivisa(PercorsoNome(tipo))) nome->SetText(testo->GetStringaTradotta());
  Disponi();
}

void SuggerimentoPiolo::LateUpdate() { Disponi(); }

void SuggerimentoPiolo::Disponi() {
  Camera* cam = telecamera ? telecamera : Camera::Main();
  if (!cam || !tela || !anello || !scheda) return;
  // The floor keeps the divisions below finite when the canvas reports a zero scale.
  const float scala = std::max(tela->ScaleFactor(), 1e-4f);
  const Vector3 centro = cam->WorldToScreenPoint(puntoMondo);
  // Projecting both ends makes the ring follow the zoom: ends 300 pixels apart at scale 2 give 150
  // + 90 = 240 canvas units.
  const Vector3 sinistra = cam->WorldToScreenPoint(puntoMondo - Vector3(mezzaLunghezzaPiolo, 0, 0));
  const Vector3 destra = cam->WorldToScreenPoint(puntoMondo + Vector3(mezzaLunghezzaPiolo, 0, 0));
  const float larghezzaSchermo = static_cast<float>(Screen::Width()) / scala;
  const float altezzaSchermo = static_cast<float>(Screen::Height()) / scala;
  // The ring: round the rung's bar, never wider than the screen.
  const float larghezza = std::min(std::fabs(destra.x - sinistra.x) / scala + 90.0f, larghezzaSchermo - 2 * margine);
  Vector2 posAnello(centro.x / scala, centro.y / scala);
  float respiro = 1.0f;
  if (!Accessibilita::movimentoRidotto)
    respiro = 1.0f + 0.05f * static_cast<float>(std::sin(Time::RealtimeSinceStartup() * 5.0));
  anello->SetSizeDelta(Vector2(larghezza, altezzaAnello));
  anello->SetAnchoredPosition(posAnello);
  // The breathing is a scale on the transform, between 0.95 and 1.05, so the card, placed from
  // `altezzaAnello`, does not move with it.
  anello->GetTransform()->SetLocalScale(Vector3(respiro, respiro, 1.0f));

  // The card: on the far side of the ring from the screen's nearer edge, inside the safe area.
  const ScreenRect sicura = Screen::SafeArea();
  const float basso = sicura.y / scala + margine, alto = (sicura.y + sicura.height) / scala - margine;
  const Vector2 dim = scheda->SizeDelta();
  sotto = posAnello.y > altezzaSchermo * 0.45f;
  // With the defaults, a ring at 1200 and a card 200 high give 1200 - 75 - 36 - 100 = 989 when the
  // card is below.
  float y = sotto ? posAnello.y - altezzaAnello * 0.5f - distanza - dim.y * 0.5f
                  : posAnello.y + altezzaAnello * 0.5f + distanza + dim.y * 0.5f;
  // The inner max keeps the upper bound from falling under the lower one, which std::clamp does
  // not allow; a card taller than the safe area rests on the bottom margin.
  y = std::clamp(y, basso + dim.y * 0.5f, std::max(basso + dim.y * 0.5f, alto - dim.y * 0.5f));
  scheda->SetAnchoredPosition(Vector2(larghezzaSchermo * 0.5f, y));
}

}  // namespace vc
