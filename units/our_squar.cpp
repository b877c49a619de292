/*
 * Turns the pointer's press, hold and release over the player's forts into orders, and a running
 * sending into waves of soldiers. Hold sets clickNum to 1 when the drag reaches this fort, and
 * Release gives a Send only from that state. Orders wait at the board's dispatcher, which Update
 * calls right after Aim. OutSoldier then decides whether Send runs, and Send clears it once the
 * sending is over.
 */
#include "units/our_squar.h"

#include <algorithm>
#include <cmath>

#include "board/board_prefabs.h"
#include "board/ground_script.h"
#include "board/num_change.h"
#include "board/pointer_pick.h"
#include "data/game_data.h"
#include "data/skin_data.h"
#include "data/sp_data.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "services/audio_manager.h"
#include "units/arrival_forecast.h"
#include "units/battle_rules.h"
#include "units/battle_trace.h"
#include "units/drag_arrows.h"
#include "units/enemy_squar.h"
#include "units/order_dispatcher.h"
#include "units/sending_events.h"
#include "units/squad_dispatch.h"

namespace {
constexpr float kDoubleTap = 0.2f;

// Where the pointer ray meets the board's plane at the height of `atHeight`.
bool PointerOnBoard(const engine::Scene& scene, engine::Vec2 screen, float atHeight, engine::Vec3& out) {
  const engine::Camera* camera = scene.mainCamera();
  if (!camera) return false;
  engine::Ray ray = camera->ScreenPointToRay(screen);
  // A ray almost level with the plane has no usable meeting point, and the division below would
  // blow up.
  if (std::fabs(ray.direction.y) < 1e-6f) return false;
  float t = (atHeight - ray.origin.y) / ray.direction.y;
  out = ray.origin + ray.direction * t;
  return true;
}
}  // namespace

void OurSquar::ChangeTarget(engine::GameObject* target, bool on_off) {
  if (!target) return;
  if (auto* own = target->GetComponent<OurSquar>()) own->isSpark = on_off;
  if (auto* enemy = target->GetComponent<EnemySquar>()) enemy->ChangeSpark(on_off);
}

void OurSquar::Start() {
  clickNum = 0;
  // Not read from the cube: a fort taken while a drag aims at it has its cube sunk.
  nowy = kFortCubeHeight;
}

void OurSquar::OnDestroy() {
  // A fort that leaves the player takes its arrow and its highlights with it, and its
  // cube comes back up if it was picked.
  if (auto* arrows = DragArrows::Of(gameObject())) arrows->CloseArrow(gameObject());
  if (!target.Is(&gameObject())) ChangeTarget(target.get(), false);
  SinkWhenAimed(gameObject(), kFortCubeHeight, false);  // also when removed before its Start
}

void OurSquar::Highlight() {
  SinkWhenAimed(gameObject(), nowy, isSpark);
  if (auto* light = gameObject().Find("Light")) light->SetActive(isSpark && isBright);
}

void OurSquar::FollowPointer() {
  auto* start = startpoint.get();
  if (!isarrow || !start) return;
  engine::Vec3 point;
  if (!PointerOnBoard(scene(), scene().input().mousePosition(), start->position().y, point)) return;
  // Within one unit of the fort no free arrow is drawn, so a plain tap shows none.
  if (engine::Vec3::Distance(point, start->position()) > 1)
    if (auto* arrows = DragArrows::Of(gameObject())) arrows->SetArrow(gameObject(), start->position(), point, true);
}

void OurSquar::Press(engine::GameObject* hit) {
  clickNum = 0;
  if (hit == &gameObject())
    if (AudioManager* audio = SpData::GetInstance().audiosp) audio->PlaySoundByName("cubeclick");
  if (hit != &gameObject() || !OutSoldier) return;
  // The first press on a sending fort opens the double-tap window, which Update times through
  // stoptimer. A second press after 0.15 s gives a Stop; one after 0.25 s is too late and counts
  // as the first tap of a new pair.
  if (!isstartstop) {
    isstartstop = true;
    stoptimer = 0;
  } else if (stoptimer > 0 && stoptimer < kDoubleTap) {
    GiveOrder(Order::Stop(NodeOf(gameObject())));
    isstartstop = false;
  } else {
    stoptimer = 0;
  }
}

void OurSquar::Hold(engine::GameObject* hit) {
  engine::GameObject& self = gameObject();
  // The drag need not begin here: passing over this fort with the button held picks it, so one
  // drag can gather several forts that then share a target.
  if ((clickNum == 0 || OutSoldier) && hit == &self) {
    isarrow = true;
    clickNum = 1;
    startNode = NodeOf(self);
    startpoint = self.handle();
    isSpark = true;
    isBright = false;
  }
  if (clickNum != 1) return;
  engine::GameObject* previous = target.get();
  bool previousIsOther = previous && previous != &self;
  // Over empty space the highlight goes but target keeps its handle. Release works from its own
  // hit, so the old target gets no order.
  if (!hit) {
    if (previousIsOther) ChangeTarget(previous, false);
    forecast.reset();
    return;
  }
  if (hit != previous && previousIsOther) ChangeTarget(previous, false);
  auto* arrows = DragArrows::Of(self);
  engine::Vec3 from = startpoint ? startpoint->position() : self.position();
  if (NameHas(*hit, "Fort") && hit != &self && !NameHas(*hit, "Soldier") && !NameHas(*hit, "Ground")) {
    target = hit->handle();
    if (arrows) arrows->SetArrow(self, from, DragArrows::AimPoint(from, hit->position()), true);
    ChangeTarget(hit, true);
    forecast = ForecastSend(self, *hit, scene().sendShare().percent);
  } else {
    forecast.reset();
  }
  // A tile with this fort's own tag is no target, so the arrow FollowPointer set earlier in the
  // frame stays as it is.
  if (NameHas(*hit, "Ground") && hit->tag() != self.tag()) {
    if (auto* ground = hit->GetComponent<GroundScript>()) ground->GetChoose();
    target = hit->handle();
    if (arrows) arrows->SetArrow(self, from, DragArrows::AimPoint(from, hit->position()), true);
  }
}

bool OurSquar::ReleaseTargetValid(const engine::GameObject& r) const {
  if (&r == &gameObject()) return false;
  if (NameHas(r, "Ground")) return r.tag() != gameObject().tag();
  return NameHas(r, "Fort");
}

void OurSquar::Release(engine::GameObject* hit) {
  engine::GameObject& self = gameObject();
  // This clean-up comes before the returns below, so a drag that ends over nothing, or never
  // picked this fort, still leaves no arrow, highlight or forecast behind.
  isarrow = false;
  forecast.reset();
  if (auto* arrows = DragArrows::Of(self)) arrows->CloseArrow(self);
  if (target && !target.Is(&self)) ChangeTarget(target.get(), false);
  isSpark = false;
  if (clickNum != 1) return;
  clickNum = 0;
  if (!hit) return;
  target = hit->handle();
  if (ReleaseTargetValid(*hit)) GiveOrder(Order::Send(startNode, NodeOf(*hit), scene().sendShare().percent));
}

void OurSquar::GiveOrder(const Order& order) {
  if (auto* dispatcher = OrderDispatcher::Of(gameObject()))
    dispatcher->Give(order);
  else
    CarryOutPlayerOrder(order);  // a fort on a board of its own
}

void OurSquar::StartShare(int share) {
  auto* fort = gameObject().GetComponent<NumChange>();
  // The budget is fixed from the troops held at this moment; troops gained later do not raise it.
  troopsLeftToSend_ = fort ? ShareBudget(fort->GetNum(), share) : -1;
}

void OurSquar::CreateSoldiers(engine::Vec3 localPos, engine::GameObject& _parent, float time1s) {
  // A stored skin the game does not have would leave the fort without soldiers.
  int skin = SkinData::GetInstance().GetSkinNum();
  if (skin < 0 || skin >= SkinData::kSkins) skin = 0;
  SpawnWithSkills(_parent, pathtarget.get(), skin, localPos, path, skin <= 0, time1s, basedamage);
}

void OurSquar::Send(float dt) {
  auto* fort = gameObject().GetComponent<NumChange>();
  if (!fort) return;
  m_timer += dt;
  basedamage = WaveDamage(fort->GetNum(), fort->GetRiseSpeed());
  engine::GameObject* goal = pathtarget.get();
  const int rate = PlayerDispatchRate(gameObject(), goal);
  int rows = RowsPerWave(rate);
  // The interval is worked out afresh each frame from the current goal's rate, and the time
  // already gathered counts against it.
  if (m_timer < WaveInterval(rows, rate)) return;
  m_timer = 0;
  int n = fort->GetNum();
  const int held = n;
  const int sent = SendWave(*fort, n, rows, basedamage, {localPos1, localPos2, localPos3},
                           [&](engine::Vec3 lane, float delay) { CreateSoldiers(lane, gameObject(), delay); });
  if (sent > 0) TraceSent(scene(), gameObject(), goal, sent);
  if (gameObject().tag() == "Our") GameData::GetInstance().tally.sent += sent;
  engine::GameObject* tile = nowattground.get();
  // SendWave has lowered n by what the wave took. With 50 left to send and n going from 80 to 70,
  // 40 remain; 0 or below ends the sending. A budget of -1 skips the subtraction and stays -1.
  const bool shareGone = troopsLeftToSend_ >= 0 && (troopsLeftToSend_ -= held - n) <= 0;
  if ((tile && tile->tag() == gameObject().tag()) || n < basedamage || shareGone) {
    OutSoldier = false;
    nowattground.reset();
  }
}

void OurSquar::Update(float dt) {
  if (!BattleRunning()) return;
  if (isstartstop) stoptimer += dt;
  Aim();
  // Orders given now, or while the battle stood still, are carried out at this fort's turn.
  if (auto* dispatcher = OrderDispatcher::Of(gameObject())) dispatcher->CarryOutFor(gameObject());
  if (OutSoldier) {
    scene().events().Publish(OwnFortSending{&gameObject()});
    Send(dt);
  }
}

void OurSquar::PausedUpdate() {
  // Only a window pauses this way; the battle itself is not stopped, its time stands still.
  if (BattleRunning()) Aim();
}

// FollowPointer runs before Hold, which can then replace the free arrow with one ending at the
// target. Press runs before Hold because it resets clickNum, which Hold may set to 1 in the same
// frame.
void OurSquar::Aim() {
  Highlight();
  FollowPointer();
  const engine::Input& input = scene().input();
  bool pressed = input.GetMouseButtonDown(), held = input.GetMouseButton(), released = input.GetMouseButtonUp();
  engine::GameObject* hit = (pressed || held || released) ? PickUnderPointer(scene()) : nullptr;
  if (pressed) Press(hit);
  if (held) Hold(hit);
  if (released) Release(hit);
}
