/*
 * Carries out the single commands of a talk script. The loop that plays a script awaits CommandCor
 * for each line; words that take time are awaited there, and the others fall through to Perform,
 * which finishes at once. Both answer with a fault text, empty on success, that the loop logs
 * before it goes on. Commands work together through shared state: Set fills the name slots that
 * Talk and StandImage read, and Still places the picture that MoveStill and Shake move.
 */
#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "framework/LineBreaks.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"
#include "story/talk/TalkBattle.h"

namespace hexfront {
namespace {

constexpr float kTurnSeconds = 0.375F;
constexpr float kUnitFallSeconds = 1.5F;
constexpr float kMusicFadeSeconds = 1;
constexpr float kStillScale = 4;
/// What a distance of 1 means to `MoveStill`: from the middle of the canvas to its edge.
constexpr Vec2 kHalfCanvas{800, 450};
/// Longer than any line takes to type.
constexpr float kTypedOut = 1000;

constexpr const char* kTutorialEndText =
    "チュートリアルはここまでです。\n公式Discord内で要望や応援募集しているので、応援いただけるとありがたいで"
    "す！\n"
    "(オプションから遷移出来ます。)";

bool IsTapped() {
    // A held shift counts as a tap on every frame, so it runs through the lines without new
    // presses.
    return Input::WasPressed() || Input::IsHeld(Key::LeftShift);
}

bool IsPicture(int index) {
    return index >= 0 && index < kStandPictureCount;
}

ScenarioFlag FlagNamed(const TalkField& field) {
    // A name that matches no flag becomes None; it is not reported as a fault.
    return ParseEnum<ScenarioFlag>(field.text).value_or(ScenarioFlag::None);
}

std::string NoObject(std::string_view name) {
    return fmt::format("there is no object {}", name);
}

void PlayMusic(const std::string& name) {
    // An empty name means silence, not a track.
    if (name.empty()) return BgmManager::GetInstance()->Stop();
    BgmManager::GetInstance()->PlayBgmTransition(name, kMusicFadeSeconds);
}

std::string Look(const std::string& name, const std::string& side) {
    const Ref<Object> object = Object::Find(name);
    if (!object) return NoObject(name);
    // Left mirrors the object with an x scale of -1. The whole scale is replaced, so any other
    // size it had is lost. Other words change nothing and are no fault.
    if (side == "left" || side == "right") object->SetLocalScale({side == "left" ? -1 : 1, 1, 0});
    return "";
}

std::string MoveCamera(const TalkField& x) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "there is no camera";
    Vec3 position = camera->GetObject().WorldPosition();
    // The field's number is the default; if its text is the target's name, the target's x replaces
    // it below. Height and depth stay as they are.
    position.x = x.decimal;
    if (x.text == kCameraTarget) {
        const Ref<Object> target = Object::Find(kCameraTarget);
        if (!target) return NoObject(kCameraTarget);
        position.x = target->WorldPosition().x;
    }
    camera->GetObject().SetWorldPosition(position);
    return "";
}

}  // namespace

/// The words that take time.
TaskOf<std::string> CSVTalkScript::CommandCor(TalkCommand command) {
    // These references stay valid across the waits because the command is a by-value parameter,
    // kept with the coroutine.
    const TalkField& first = command.fields[0];
    const TalkField& second = command.fields[1];
    switch (command.word) {
        case TalkWord::Talk: co_await TalkCor(first.whole, second.text); break;
        case TalkWord::Anim: co_await RotateChara(first.whole); break;
        case TalkWord::AnimExit: co_await RotateCharaExit(first.whole); break;
        case TalkWord::Still: co_return co_await StillCor(first.text);
        case TalkWord::MoveStill:
            co_await MoveStillCor({first.decimal, second.decimal}, command.fields[2].decimal);
            break;
        case TalkWord::Shake: co_await ShakeCor(first.decimal, second.decimal); break;
        case TalkWord::TransitionIn:
        case TalkWord::TransitionOut: {
            Log::Info("GoalTime {}", first.decimal);
            // TransitionOut gives goal 1, so the overlay's alpha goes from 0 to 1; TransitionIn
            // gives goal 0 and goes from 1 to 0.
            const float goal = command.word == TalkWord::TransitionOut ? 1 : 0;
            co_await FadeCor(1 - goal, goal, first.decimal);
            break;
        }
        case TalkWord::Wait: co_await Seconds(first.decimal); break;
        case TalkWord::AddUnit: {
            const std::string fault = SteerBattle(command.word, first.whole);
            // Waits out the unit's fall only if the battle accepted it; on a fault the script goes
            // on at once.
            if (fault.empty()) co_await Seconds(kUnitFallSeconds);
            co_return fault;
        }
        default: co_return Perform(command);
    }
    co_return "";
}

/// The words that are done at once.
std::string CSVTalkScript::Perform(const TalkCommand& command) {
    const auto& [first, second, third] = command.fields;
    switch (command.word) {
        // The slot must lie within the array: at throws for one outside it, where other bad input
        // gives a fault text.
        case TalkWord::Set: m_dic.at(first.whole) = second.text; break;
        case TalkWord::StandImage:
            // The first field is a name slot and the second a picture. After Set has put a key in
            // slot 2, "2, 0" shows that key's unit, in look 0, as picture 0.
            m_images.at(second.whole)
                ->SetData(LocalDBAccesser::GetInstance()->FindUnitId(m_dic.at(first.whole)), 0);
            break;
        case TalkWord::BlackOut: m_transitionImage->SetColor(kBlack); break;
        case TalkWord::HideMessage: _HideMessage(); break;
        case TalkWord::LockUI: VisibleLockImage(true); break;
        case TalkWord::UnLockUI: VisibleLockImage(false); break;

        case TalkWord::BGM: PlayMusic(first.text); break;
        case TalkWord::BGMStop: BgmManager::GetInstance()->StopDelay(kMusicFadeSeconds); break;
        case TalkWord::SE: SeManager::GetInstance()->PlaySe(first.text); break;

        case TalkWord::Look: return Look(first.text, second.text);
        case TalkWord::SetCameraPosX: return MoveCamera(first);
        case TalkWord::BlockWindow:
            return MaskImageScript::GetInstance()->ShowBlockImage(first.text) ? "" : NoObject(first.text);
        case TalkWord::HideBlockWindow: MaskImageScript::GetInstance()->HideBlockImage(); break;
        case TalkWord::TutorialEnd: WindowManager::GetInstance()->AddNoticeWindow(kTutorialEndText); break;

        case TalkWord::Lock:
        case TalkWord::UnLock:
        case TalkWord::HideUnit:
        case TalkWord::TutorialBattle:
        case TalkWord::AutoOff: return SteerBattle(command.word, first.whole);

        case TalkWord::WaitTrigger:
            Log::Info("WaitTrigger = {}", first.text);
            // An empty name waits for nothing, since IsWaitingForTrigger only asks whether this is
            // empty.
            m_waitTrigger = first.text;
            break;
        case TalkWord::ScenarioFlag:
            ConnectionManager::GetInstance()->SetCheckScenarioFlag(FlagNamed(first));
            break;
        case TalkWord::GoBattle:
            GoBattle(first.whole, FlagNamed(second), FlagNamed(third));
            // Tells whoever asks after the script that it has opened a screen itself. _Cor lowers
            // it when the next script starts.
            isSceneChange = true;
            break;
        case TalkWord::GoScene: {
            isSceneChange = true;
            // "None" is not a screen either: a script that names none goes home.
            const SceneLoader::Scene scene =
                ParseEnum<SceneLoader::Scene>(first.text).value_or(SceneLoader::Scene::None);
            SceneLoader::LoadScene(scene != SceneLoader::Scene::None ? scene : SceneLoader::Scene::Home,
                                   FlagNamed(second));
            break;
        }

        default: break;
    }
    return "";
}

// The first tap shows the rest of the line, and the next goes on.
Task CSVTalkScript::TalkCor(int slot, std::string text) {
    _ShowMessage();
    _UpdateChara(slot);
    m_currentText = WithLineBreaks(text);
    // Restarts the typing, which Update carries on while this task waits for taps.
    m_elapsedTime = 0;

    // A tap in mid-line finds the text incomplete, shows all of it and goes round again; the
    // second tap ends the loop. If the line was already typed out, one tap is enough. The frame's
    // wait after every pass, the last included, keeps one press from counting twice.
    for (bool isRead = false; !isRead; co_await NextFrame()) {
        m_isWaitingForTap = true;
        co_await Until(&IsTapped);
        m_isWaitingForTap = false;
        // Must be asked before the time is pushed on below, or the first tap would always end the
        // line.
        isRead = IsShowAllText();
        // 1000 seconds at 0.03 each make over 33,000 characters, so the line counts as complete
        // and Update leaves the text alone.
        m_elapsedTime = kTypedOut;
        m_text->SetText(m_currentText);
    }
}

void CSVTalkScript::_UpdateChara(int index) {
    const std::string_view label = SpeakerLabel(m_dic.at(index));
    m_charaNameText->SetText(label);
    // The narrator gets no name plate.
    m_charaNameText->GetObject().Parent()->SetActive(!label.empty());
}

Task CSVTalkScript::RotateChara(int index) {
    // From edge-on, three quarters of a turn brings the picture to face the front, as 360 degrees
    // equals 0.
    return TurnCor(index, 90, 360);
}

Task CSVTalkScript::RotateCharaExit(int index) {
    // 270 degrees is edge-on again, so the picture is already out of sight when it is hidden.
    co_await TurnCor(index, 0, 270);
    if (IsPicture(index)) m_images.at(index)->Hide();
}

Task CSVTalkScript::TurnCor(int index, float from, float to) {
    return Tween(kTurnSeconds, [this, index, from, to](float t) { Turn(index, Lerp(from, to, t)); });
}

// The two pictures turn in opposite directions.
void CSVTalkScript::Turn(int index, float degrees) {
    // An index without a picture is ignored, but the tween around it still takes its full time.
    if (!IsPicture(index)) return;
    m_images.at(index)->GetObject().SetLocalRotation(Euler(0, index == 0 ? degrees : -degrees, 0));
}

TaskOf<std::string> CSVTalkScript::StillCor(std::string name) {
    if (name.empty()) {
        HideStill();
    } else {
        Answer<SpritePtr> answer;
        StreamingAssetManager::GetInstance()->LoadOtherSprite(name, answer);
        const SpritePtr sprite = co_await answer;
        // On this fault the earlier still stays up, at its old place.
        if (!sprite) co_return "there is no still " + name;
        m_stillImage->SetSprite(sprite);
        m_stillImage->SetEnabled(true);
        // A sprite of 400 by 225 becomes 1600 by 900, twice kHalfCanvas each way and so the full
        // canvas.
        m_stillImage->GetObject().SetSize(sprite->Size() * kStillScale);
    }
    // An earlier MoveStill may have left the picture off the middle.
    m_stillImage->GetObject().SetAnchoredPosition({0, 0});
    co_return "";
}

Task CSVTalkScript::MoveStillCor(Vec2 screens, float seconds) {
    const Ref<Object> still = &m_stillImage->GetObject();
    // The move starts from wherever the still is now, but the goal counts from the middle: {1, 0}
    // ends at {800, 0} from any start.
    return Tween(seconds, [still, start = still->AnchoredPosition(), goal = screens * kHalfCanvas](float t) {
        still->SetAnchoredPosition(Lerp(start, goal, t));
    });
}

Task CSVTalkScript::ShakeCor(float magnitude, float seconds) {
    const Ref<Object> still = &m_stillImage->GetObject();
    const Vec2 rest = still->AnchoredPosition();
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        // Each offset is taken from the resting place, not the last position, so the still cannot
        // wander off by more than the magnitude.
        still->SetAnchoredPosition(rest + Vec2(Random::InsideUnitSphere()) * magnitude);
        elapsed += Time::Delta();
    }
    // The last random offset is undone here, so a following MoveStill starts from the true place.
    still->SetAnchoredPosition(rest);
}

}  // namespace hexfront
