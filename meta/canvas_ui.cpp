/*
 * Turns events and button presses into shown or hidden panels, stored settings and a stopped or
 * resumed battle. Awake subscribes to CanvasWanted, whose StartUp case rescales the chosen
 * elements, applies the stored settings and then sets the buttons. A switch press writes the
 * setting to PlayerData and then applies it, and RestSetting applies the stored values again at
 * start-up and when the settings panel opens. The settings, guide, subject and skin screens hold
 * the battle through GameData's isstop; closing the settings or the subject screen goes through
 * ResumeRunningBattle.
 */
#include "meta/canvas_ui.h"

#include <string>

#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/battle_pause.h"
#include "flow/boss_events.h"
#include "flow/dif_setting.h"
#include "flow/flow_events.h"
#include "flow/game_manage.h"
#include "flow/game_mode.h"
#include "flow/ui_helpers.h"
#include "services/audio_manager.h"
#include "services/vibration_util.h"
#include "skills/get_skin.h"
#include "skills/get_start_sub.h"
#include "skills/subject_screen_events.h"

namespace {

// The settings slot of the text size: 1 means large labels on the board.
constexpr int kTextSizeSetting = 2;

bool AnchoredAt(const engine::RectTransform& rect, float x, float y) {
  return rect.anchorMax.x == x && rect.anchorMax.y == y;
}

}  // namespace

void CanvasUI::Awake() {
  wanted_ = scene().events().Subscribe<CanvasWanted>([this](CanvasWanted& e) {
    switch (e.what) {
      case CanvasWanted::What::StartUp:
        ChangeScale();
        RestSetting();
        SetSkinbtn();
        break;
      case CanvasWanted::What::SkinButton: SetSkinbtn(); break;
      case CanvasWanted::What::GuidePicture: OpenShowInterface(); break;
      case CanvasWanted::What::ModeMenu: OpenModeSelect(2); break;
    }
  });
  ListenForQuiz();
  // OpenSubInterface sets isstop before its screen comes up, and this event is what lets the
  // battle go on after that screen closes.
  screenClosed_ = scene().events().Subscribe<SubjectScreenClosed>([this](SubjectScreenClosed&) { ResumeRunningBattle(scene()); });
}

void CanvasUI::ChangeScale() {
  const engine::ScreenSize screen = scene().screen();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  // A window minimised at start reports no size: the elements keep their scale.
  if (w <= 0 || h <= 0) return;
  // The base comes out as the smaller of the width and half the height, and a base of 1000 pixels
  // means scale 1. At 1080 by 2400 the ratio is 2.22, so the base stays 1080 and the scale is
  // 1.08; at 1080 by 1920 it is 1.78, so the base becomes 960 and the scale 0.96. A landscape
  // screen gets the ratio 1.8 from the first step, so it ends at half the height too.
  float base = w;
  if (h < w) base = h / 1.8f;
  if (h / base < 2) base = h * 0.5f;
  const float s = base / 1000;
  for (engine::GameObject* element : changgo) {
    if (!element) continue;
    // The scale is set outright, but the y offsets below are multiplied onto their current values,
    // so a second run would scale them again. Only the StartUp event calls this here.
    element->SetLocalScale({s, s, s});
    const auto* rect = element->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    if (AnchoredAt(*rect, 0.5f, 0)) {
      engine::Vec3 p = element->position();
      element->SetPosition({p.x, p.y * s, p.z});
    } else if (AnchoredAt(*rect, 0.5f, 1)) {
      engine::Vec3 p = element->localPosition();
      element->SetLocalPosition({p.x, p.y * s, p.z});
    }
  }
}

void CanvasUI::SetSound(bool on) {
  SetShown(AudioON, on);
  SetShown(AudioOFF, !on);
  // Sound off silences the named sounds and the background music; the loaded track plays on.
  if (AudioManager* audio = SpData::GetInstance().audiosp) {
    audio->SetAudioState(on);
    if (on) audio->PlayBackgroundMusic();
    else audio->StopBackgroundMusic();
  }
}

void CanvasUI::SetShake(bool on) {
  SetShown(ShakeON, on);
  SetShown(ShakeOFF, !on);
  VibrationUtil::GetInstance().SetShockSwitch(on);
}

void CanvasUI::SetTextSize(bool large) {
  SetShown(TextLarge, large);
  SetShown(TextNormal, !large);
  scene().textSize().large = large;
}

void CanvasUI::RestSetting() {
  PlayerData& player = PlayerData::GetInstance();
  // Settings 0 and 1 store the off state: 1 means off, and any other value, 0 included, leaves the
  // sound or vibration on.
  SetSound(player.GetSetting(0) != 1);
  SetShake(player.GetSetting(1) != 1);
  // A stored choice of large text holds; normal leaves what the window started with.
  SetTextSize(player.GetSetting(kTextSizeSetting) == 1 || scene().textSize().large);
}

void CanvasUI::SiwtchBtnState(engine::GameObject& switchOb) {
  if (AudioManager* audio = SpData::GetInstance().audiosp) audio->PlaySoundByName("touch");
  PlayerData& player = PlayerData::GetInstance();
  const std::string& name = switchOb.name();
  if (name == "AudioOFF" || name == "AudioON") {
    // The button pressed shows the state being left, so AudioOFF turns the sound on, stores 0 and
    // gives way to AudioON. The vibration and text-size pairs work the same way.
    const bool on = name == "AudioOFF";
    player.SetSetting(0, on ? 0 : 1);
    SetSound(on);
  } else if (name == "ShakeOFF" || name == "ShakeON") {
    const bool on = name == "ShakeOFF";
    player.SetSetting(1, on ? 0 : 1);
    SetShake(on);
  } else if (name == "TextNormal" || name == "TextLarge") {
    const bool large = name == "TextNormal";
    player.SetSetting(kTextSizeSetting, large ? 1 : 0);
    SetTextSize(large);
  } else if (name == "settingopen") {
    GameData::GetInstance().isstop = true;
    SetShown(SettingUI, true);
    // Over whatever screen is up: the level lists, the mode menu, a result panel.
    if (SettingUI) SettingUI->SetAsLastSibling();
    if (DifSetting* selector = difchoose ? difchoose->GetComponent<DifSetting>() : nullptr) selector->ComeDif();
    RestSetting();
  } else if (name == "RePlay") {
    // A boss fight is started again by the boss screen, for an attempt.
    if (GameData::GetInstance().gamemode == 4 && scene().events().Publish(BossReplayWanted{}).taken) return;
    // Reached in every mode but 4, and in mode 4 when no subscriber marked the replay event as
    // taken.
    if (GameManage* game = SpData::GetInstance().GetGameManage()) game->ReduceDif();
  } else if (name == "CloseButton") {
    SetShown(SettingUI, false);
    ResumeRunningBattle(scene());
  }
}

void CanvasUI::SetSkinbtn() {
  // With progress 0 the mode and home buttons stay hidden; the SkinButton event runs this again,
  // so they can appear once progress has been made.
  const bool started = PlayerData::GetInstance().getLevelInfo() > 0;
  SetShown(modebtn, started);
  SetShown(homebtn, started);
  SetShown(skinbtn, true);
  SetShown(subjectbtn, true);
  SetShown(guidebtn, true);
}

void CanvasUI::OpenModeSelect(int opentype) {
  if (GameData::GetInstance().isloading) return;
  SetShown(gamemodeselect, true);
  // Over whatever mode's screen is up (the screens made after it would hide it).
  if (gamemodeselect) gamemodeselect->SetAsLastSibling();
  if (GameMode* menu = SpData::GetInstance().gamemodesp) menu->StartJudge();
  // The ModeMenu event passes 2, so a menu opened that way has no close button.
  SetShown(gamemodeselectclosebtn, opentype == 1);
}

void CanvasUI::OpenShowInterface() {
  if (GameData::GetInstance().isloading) return;
  SetShown(guideshow, true);
  GameData::GetInstance().isstop = true;
}

void CanvasUI::OpenSubInterface() {
  // Both checks come before isstop is set; otherwise the battle would be held with no screen up to
  // close.
  if (GameData::GetInstance().isloading || !subinterface) return;
  GameData::GetInstance().isstop = true;
  SetShown(subinterface, true);
  if (auto* screen = subinterface->GetComponent<GetStartSub>()) screen->ComeSubChoose();
}

void CanvasUI::OpenSkinInterface() {
  if (GameData::GetInstance().isloading || !skininterface) return;
  GameData::GetInstance().isstop = true;
  SetShown(skininterface, true);
  if (auto* screen = skininterface->GetComponent<GetSkin>()) screen->ComeSkinChoose();
}
