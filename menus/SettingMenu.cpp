/*
 * Passes one appear or disappear call on to the children's transitions, skipping null entries.
 */
#include "menus/SettingMenu.h"

#include "framework/Transizione.h"

namespace vc {

void SettingMenu::AppariCallback() {
  for (Transizione* t : transizioni)
    if (t) t->Appari();
}

void SettingMenu::ScompariCallback() {
  for (Transizione* t : transizioni)
    if (t) t->Scompari(true);
}

}  // namespace vc
