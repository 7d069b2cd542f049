// Sottacqua: the sea floor — sand, swaying seaweed, coral fans and brain
// coral, shells and a sunken anchor at the foot of the ladder; bubbles rising
// round the climber with kelp towers and rays of light far behind, a school
// of fish and a jellyfish drifting past, seaweed reaching in along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/ScenariAmbientazioni.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <cmath>

namespace vc::scenari {

namespace {

// Names such as kA, kSabbia, Base and Menu occur in the other sceneries too, with other contents.
// The unnamed namespace keeps each set private to its file, so only the Registra function is
// visible outside.
constexpr Ambientazione kA = Ambientazione::Sottacqua;
const Color kSabbia = Color::Rgb(214, 196, 150);
const Color kAlga = Color::Rgb(60, 160, 90);
const Color kAlgaScura = Color::Rgb(36, 118, 84);

// A seaweed frond of stacked, slightly bent leaves, `h` tall.
void Alga(Composizione& c, const Vector3& pos, float h, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  const int n = 5;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / n;
    // The phase is drawn anew for each leaf, so neighbours tilt unevenly, by at most 10 degrees
    // either way.
    const float piega = std::sin(t * 3.0f + d.Range(0, 3)) * 10.0f;
    // Leaf centres climb from 0.1h to 0.9h in steps of 0.2h while each leaf is 0.28h high, so they
    // overlap into one frond. The sideways drift is greatest near the middle and almost gone at
    // the top leaf.
    c.Aggiungi(Forme::Sfera(), pos + Vector3(std::sin(t * 4.0f) * h * 0.04f, h * (t + 0.1f), 0),
               Color::Lerp(colore, Color::Rgb(150, 220, 110), t * 0.6f), Vector3(0, d.Range(0, 180), piega),
               Vector3(h * 0.12f, h / n * 1.4f, h * 0.05f));
  }
}

void Corallo(Composizione& c, const Vector3& pos, float s, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  // Branching fingers with round tips.
  for (int i = 0; i < 6; ++i) {
    const float a = d.Range(-40, 40);
    const float h = s * d.Range(0.6f, 1.2f);
    const float r = glm::radians(a);
    const Vector3 dir(-std::sin(r), std::cos(r), 0);
    const float giro = d.Range(0, 360);
    c.Aggiungi(Forme::Cilindro(), pos + dir * (h * 0.5f), colore, Vector3(0, giro, a), Vector3(s * 0.14f, h, s * 0.14f));
    // The tip is wider than the finger, 0.22s against 0.14s, so it reads as a round knob. It is
    // centred one full finger length from the foot.
    c.Aggiungi(Forme::Sfera(), pos + dir * h, Color::Lerp(colore, Color::White(), 0.3f), Vector3(0), Vector3(s * 0.22f));
  }
}

void Conchiglia(Composizione& c, const Vector3& pos, float s, const Color& colore) {
  // Five ellipsoids share one centre and are turned from -40 to 40 degrees, so they spread into a
  // fan at both ends. Base places them low enough for the lower end to sink into the sand.
  for (int i = 0; i < 5; ++i)
    c.Aggiungi(Forme::Sfera(), pos, Color::Lerp(colore, Color::White(), 0.1f * static_cast<float>(i % 2)),
               Vector3(0, 0, -40.0f + 20.0f * static_cast<float>(i)), Vector3(s * 0.35f, s * 1.0f, s * 0.3f));
}

std::shared_ptr<Mesh> CorpoPesce(const Color& colore, const char* nome) {
  // The colour is captured by value, so the lambda holds its own copy and does not depend on the
  // caller's reference.
  return MeshCondivisa(nome, [colore](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(0), colore, Vector3(0), Vector3(4.4f, 2.6f, 1.4f));
    // The white band is 0.02 higher and thicker than the body, just enough to stand out of the
    // skin instead of being buried in it.
    c.Aggiungi(Forme::Sfera(), Vector3(0.5f, 0, 0), Color::White(), Vector3(0), Vector3(0.8f, 2.62f, 1.42f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 1.4f, 0), colore, Vector3(0, 0, -20), Vector3(1.2f, 1.0f, 0.3f));
    for (float s : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Sfera(), Vector3(-1.3f, 0.35f, s * 0.6f), Color::White(), Vector3(0), Vector3(0.6f));
      c.Aggiungi(Forme::Sfera(), Vector3(-1.42f, 0.35f, s * 0.82f), Color::Rgb(20, 20, 30), Vector3(0), Vector3(0.3f));
    }
  });
}

std::shared_ptr<Mesh> CodaPesce(const Color& colore, const char* nome) {
  // The lobes start about the origin and reach towards +X, so the origin is the joint: a turn
  // about it wags the tail from its root.
  return MeshCondivisa(nome, [colore](Composizione& c) {
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Sfera(), Vector3(1.0f, s * 0.6f, 0), colore, Vector3(0, 0, s * 35), Vector3(2.0f, 1.0f, 0.3f));
  });
}

// A fish swimming along X: its tail wags about Y.
GameObject* Pesce(GameObject* padre, const Vector3& pos, float scala, int tipo, float fase) {
  // `tipo` picks colour, body name and tail name together, so each mesh name goes with one colour.
  // It is not checked and must be 0, 1 or 2; `padre` must not be null.
  static const Color colori[3] = {Color::Rgb(255, 140, 40), Color::Rgb(255, 220, 60), Color::Rgb(90, 170, 255)};
  static const char* nomiCorpo[3] = {"SottacquaPesceCorpo0", "SottacquaPesceCorpo1", "SottacquaPesceCorpo2"};
  static const char* nomiCoda[3] = {"SottacquaPesceCoda0", "SottacquaPesceCoda1", "SottacquaPesceCoda2"};
  GameObject* go = GameObject::Create("Pesce", padre->GetTransform());
  go->GetTransform()->SetLocalPosition(pos);
  go->GetTransform()->SetLocalScale(Vector3(scala));
  go->AddComponent<MeshRenderer>(CorpoPesce(colori[tipo], nomiCorpo[tipo]), ScenariAmbientazioni::MaterialeUber());
  GameObject* coda = GameObject::Create("Coda", go->GetTransform());
  // The body ends at x 2.2, so the joint at 2.0 is hidden inside it. Being a child, the tail
  // follows the fish's scale: at scale 2 the joint lies 4 units back.
  coda->GetTransform()->SetLocalPosition(Vector3(2.0f, 0, 0));
  coda->AddComponent<MeshRenderer>(CodaPesce(colori[tipo], nomiCoda[tipo]), ScenariAmbientazioni::MaterialeUber());
  // The wag turns only the tail object, while the drift below moves the whole fish, so the two
  // motions do not disturb each other.
  Ondeggia(coda, 25.0f, 2.5f, Asse::Y);
  Fluttua(go, Vector3(-3, 1.2f, 0), 0.3f, fase);
  return go;
}

void Base(GameObject* go) {
  Parte(go, "Fondale", MeshCondivisa("SottacquaBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kSabbia);
    Dadi d(61);
    for (int i = 0; i < 12; ++i) {
      const float r = d.Range(80, 200);
      Collina(c, Vector3(d.Range(-700, 700), -r * 0.5f, d.Range(240, 900)), Vector3(r, r * 0.6f, r * 0.8f),
              Color::Lerp(Color::Rgb(170, 160, 130), Color::Rgb(120, 130, 120), d.Valore()));
    }
    for (int i = 0; i < 40; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Side goes by i % 2 and shade by i % 3, so both greens turn up on both sides. The seed 600
      // + i gives each frond its own leaf angles.
      Alga(c, Vector3(7.5f + lato * d.Range(25, 200), 0, d.Range(5, 200)), d.Range(16, 40), i % 3 ? kAlga : kAlgaScura, 600 + i);
    }
    const Color coralli[4] = {Color::Rgb(255, 110, 130), Color::Rgb(255, 160, 60), Color::Rgb(190, 110, 230), Color::Rgb(255, 90, 80)};
    for (int i = 0; i < 14; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Side and colour both follow the parity of i, so pink and purple corals stand towards -X,
      // orange and red ones towards +X.
      Corallo(c, Vector3(7.5f + lato * d.Range(22, 150), 0, d.Range(0, 120)), d.Range(6, 12), coralli[i % 4], 700 + i);
    }
    for (int i = 0; i < 6; ++i) {
      // Brain coral: ribbed domes.
      const Vector3 p(7.5f + d.Range(-110, 110), 0, d.Range(10, 100));
      const float r = d.Range(4, 8);
      // The dome is centred on the floor, so only its upper half shows, 0.7r high. The rings added
      // next get narrower as they climb.
      c.Aggiungi(Forme::SferaLiscia(), p, Color::Rgb(240, 200, 120), Vector3(0), Vector3(r * 2.0f, r * 1.4f, r * 2.0f));
      for (int k = 1; k < 3; ++k)
        c.Aggiungi(Forme::Anello(), p + Vector3(0, r * 0.25f * static_cast<float>(k), 0), Color::Rgb(220, 170, 100), Vector3(0),
                   Vector3(r * (2.0f - 0.45f * static_cast<float>(k)), r * 0.6f, r * (2.0f - 0.45f * static_cast<float>(k))));
    }
    for (int i = 0; i < 8; ++i)
      Conchiglia(c, Vector3(7.5f + d.Range(-70, 70), 0.6f, d.Range(-10, 40)), d.Range(2, 3.5f),
                 i % 2 ? Color::Rgb(255, 200, 190) : Color::Rgb(250, 230, 200));
    // A sunken anchor with its chain.
    const Vector3 ancora(-30, 0, 14);
    const Color ferro = Color::Rgb(80, 90, 100);
    c.Aggiungi(Forme::Cilindro(), ancora + Vector3(0, 8, 0), ferro, Vector3(0, 0, 14), Vector3(1.6f, 16, 1.6f));
    c.Aggiungi(Forme::Anello(), ancora + Vector3(-2, 16.5f, 0), ferro, Vector3(90, 0, 14), Vector3(4, 4, 4));
    // 104 is the shank's tilt of 14 degrees plus 90, which sets the crossbar square to it. Tilting
    // the anchor differently means changing both.
    c.Aggiungi(Forme::Cilindro(), ancora + Vector3(1.5f, 12, 0), ferro, Vector3(0, 0, 104), Vector3(1.2f, 9, 1.2f));
    c.Aggiungi(Forme::Anello(), ancora + Vector3(1, 2, 0), ferro, Vector3(90, 0, 14), Vector3(13, 13, 6));
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.3f, 30), Vector3(90, 0, 50), 50, 0.6f, 1.4f, Color::Rgb(190, 170, 130),
           Color::Rgb(240, 230, 200), 63);
  }));
}

void Ancorati(GameObject* go) {
  Parte(go, "Kelp", MeshCondivisa("SottacquaKelp", [](Composizione& c) {
    Dadi d(65);
    // Towers of kelp far to the sides, and shafts of light from the surface.
    for (int i = 0; i < 14; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 p(7.5f + lato * d.Range(120, 300), d.Range(-200, 100), d.Range(300, 520));
      // Alga works at this size, up to 320 tall, because its measures are all fractions of h.
      Alga(c, p, d.Range(180, 320), i % 3 ? kAlgaScura : Color::Rgb(40, 100, 100), 800 + i);
    }
  }));
  Parte(go, "Raggi", MeshCondivisa("SottacquaRaggi", [](Composizione& c) {
    Dadi d(66);
    // The tilts are all positive, from 12 to 22 degrees, so the shafts lean the same way, as if
    // from one light above.
    for (int i = 0; i < 5; ++i)
      c.Aggiungi(Forme::Cubo(), Vector3(7.5f + d.Range(-220, 220), 120, d.Range(380, 520)), Color::Rgb(130, 200, 230),
                 Vector3(0, 0, d.Range(12, 22)), Vector3(d.Range(10, 24), 700, 2));
  }), Vector3(0), true);
  Atmosfera(go, "Bolle", Vector3(7.5f, -40, 50), 100.0f, -5.0f, 1.4f, Color::Rgb(210, 240, 255), Color::Rgb(160, 220, 250), 22.0f);
}

void Banco(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[6] = {{-10, 18, 0}, {-4, 23, -3}, {2, 17, 2}, {7, 24, -2}, {12, 19, 1}, {-1, 28, 0}};
  // Each of the three colours is used twice, and the phase grows by 0.15 per fish so that they do
  // not bob in step.
  for (int i = 0; i < 6; ++i) Pesce(go, posti[i], 1.3f, i % 3, 0.15f * static_cast<float>(i));
}

void Medusa(GameObject* go) {
  TransizioneVolante(go);
  // Bell and tentacles move as one on this child. The small fish added last hangs from go instead,
  // so it keeps its own motion.
  GameObject* m = GameObject::Create("Medusa", go->GetTransform());
  Parte(m, "Campana", MeshCondivisa("SottacquaMedusa", [](Composizione& c) {
    const Color rosa = Color::Rgb(255, 150, 210);
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 8, 0), rosa, Vector3(0), Vector3(12, 9, 12));
    c.Aggiungi(Forme::Cilindro(), Vector3(0, 4.2f, 0), Color::Rgb(230, 120, 190), Vector3(0), Vector3(11.5f, 1.2f, 11.5f));
    for (int i = 0; i < 6; ++i) {
      // Six tentacles stand 60 degrees apart. Each has three beads 4.4 long placed 3.8 apart, at y
      // 1.5, -2.3 and -6.1, so they join; the sine shifts the lower ones towards +X.
      const float a = glm::radians(60.0f * static_cast<float>(i));
      for (int k = 0; k < 3; ++k)
        c.Aggiungi(Forme::Sfera(), Vector3(std::cos(a) * 3.8f + std::sin(static_cast<float>(k)) * 0.8f, 1.5f - 3.8f * static_cast<float>(k),
                                           std::sin(a) * 3.8f),
                   Color::Rgb(255, 190, 230), Vector3(0), Vector3(0.7f, 4.4f, 0.7f));
    }
  }));
  Fluttua(m, Vector3(0, 6, 0), 0.2f, 0.0f);
  Ondeggia(m, 6.0f, 0.3f);
  Pesce(go, Vector3(-14, -6, 2), 1.0f, 2, 0.4f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Alghe", MeshCondivisa("SottacquaTunnel", [](Composizione& c) {
    // Fronds hanging in from the sides, with a starfish on a rock.
    for (float lato : {-1.0f, 1.0f}) {
      const float x = 7.5f + lato * 56.0f;
      Roccia(c, Vector3(x, -2, 36), 7.0f, Color::Rgb(110, 120, 130), lato > 0 ? 91 : 92);
      // The offsets -4, 0 and 4 are multiplied by lato, so on both sides the shortest frond, 20
      // tall, is nearest the ladder and the tallest, 32, is outermost. Both sides reuse seeds 900
      // to 902 and so the same leaf angles.
      for (int i = 0; i < 3; ++i) Alga(c, Vector3(x + lato * (static_cast<float>(i) * 4.0f - 4.0f), 2, 34), 20.0f + 6.0f * static_cast<float>(i), kAlga, 900 + i);
    }
    // Five flat cones share one centre and are turned 72 degrees apart, a full circle, to make the
    // arms. Only the rock towards -X gets a starfish.
    for (int i = 0; i < 5; ++i)
      c.Aggiungi(Forme::Cono(), Vector3(7.5f - 56.0f, 6.5f, 29), Color::Rgb(255, 120, 90), Vector3(0, 0, 72.0f * static_cast<float>(i)),
                 Vector3(1.6f, 5.0f, 0.8f));
  }));
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  Pesce(go, Vector3(0), 2.0f, 0, 0.0f);
}

}  // namespace

void RegistraSottacqua() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Banco);
  Registra(kA, "Volanti2", Medusa);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
