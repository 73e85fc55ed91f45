/*
 * Runs the screen where a held part is traded for its unit. `Awake` prepares the widgets and
 * starts `SetUpCor`, which fills the list; `OnUpdateItem` draws a row and gives it a click that
 * leads to `Select`, and this brings up the enter button. Entering starts `AnimCor`, which locks
 * the screen, makes the trade, plays the machine and the greeting, then unlocks and fills the list
 * again. `m_selectItemId` carries the choice from one step to the next, and the talk script is
 * told of the main steps by triggers.
 */
#include "units/create/SceneCreateUnit.h"

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/UnitName.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaGetWindow.h"
#include "story/home/HomeScript.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"
#include "units/items/NameTagItemButtonScript.h"

namespace hexfront {
namespace {

// A missing key gives an empty greeting, where reading through `first` unchecked would go past the
// end of the map.
std::string FirstLine(const TalkLines& lines) {
    const auto first = lines.find("first");
    return first != lines.end() ? ValueAt(first->second, 0) : "";
}

}  // namespace

void SceneCreateUnit::Describe(Fields<SceneCreateUnit>& fields) {
    fields.Add("scroll", &SceneCreateUnit::m_scroll)
        .Add("enterButton", &SceneCreateUnit::m_enterButton)
        .Add("charaImage", &SceneCreateUnit::m_charaImage)
        .Add("left", &SceneCreateUnit::m_left)
        .Add("right", &SceneCreateUnit::m_right)
        .Add("main", &SceneCreateUnit::m_main)
        .Add("itemScroll", &SceneCreateUnit::m_itemScroll)
        .Add("nonCreateMessageObj", &SceneCreateUnit::m_nonCreateMessageObj)
        .Add("smokeObj", &SceneCreateUnit::m_smokeObj)
        .Method("OnClickBackButton", &SceneCreateUnit::OnClickBackButton)
        .Checks(Takes<NameTagItemButtonScript>(RowOf(&SceneCreateUnit::m_scroll)));
}

void SceneCreateUnit::Awake() {
    constexpr float kMusicFadeSeconds = 1.5F;
    ItemValueViewerListScript::GetInstance()->Hide();
    HomeScript::HideBanner();
    BgmManager::GetInstance()->PlayBgmTransition("unitcreate", kMusicFadeSeconds);
    CSVTalkScript::GetInstance()->CallTrigger("CreateUnitScene");

    m_enterButton->SetOnClick({this, &SceneCreateUnit::OnClickEnter});
    // Hidden until `Select` runs, because `m_selectItemId` still holds -1, which is no choice.
    m_enterButton->SetActive(false);
    m_charaImage->SetActive(false);
    // Read before anything moves the doors. `SetDoors` measures both doors from this one position.
    m_defaultPos = m_left->GetObject().LocalPosition();
    Run(SetUpCor());
}

Task SceneCreateUnit::SetUpCor() {
    m_scroll->Init();
    m_scroll->onUpdateItem = {this, &SceneCreateUnit::OnUpdateItem};
    FillList();
    m_nonCreateMessageObj->SetActive(m_items.empty());
    m_itemScroll->SetActive(!m_items.empty());

    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    // `LoadUnit` gives null for a unit that is not owned, so the flag is checked only while the
    // player lacks this one.
    if (ConnectionManager::GetInstance()->LoadUnit(ToUnitId(UnitName::pz1c)) == nullptr)
        talk->Check(ScenarioFlag::Tutorial_First_Gacha3);
    co_await talk->TransitionCor();
}

// The items are replaced first, since the width is taken from their count and `OnUpdateItem` reads
// its rows from them.
void SceneCreateUnit::FillList() {
    m_items = ConnectionManager::GetInstance()->LoadHasCreateUnitItems();
    m_scroll->FixContentWidth(static_cast<int>(m_items.size()));
    m_scroll->ResetItem();
}

void SceneCreateUnit::OnUpdateItem(int i, Ref<Object> row) {
    const ItemData* parts = ElementAt(m_items, i);
    // A row with no item behind it is hidden, and comes back when it is next drawn with one.
    row->SetActive(parts != nullptr);
    if (parts == nullptr) return;

    const Ref<NameTagItemButtonScript> tag = row->Get<NameTagItemButtonScript>();
    const int unitId = parts->item_id;
    // Both states are set outright, because the same row may have been drawn in the other one
    // before.
    if (unitId == m_selectItemId) {
        tag->Select();
    } else {
        tag->UnSelect();
    }
    // The click keeps the id by value. `parts` points into `m_items`, which `FillList` replaces,
    // so a click that held the pointer could read a dead row.
    tag->SetPartsData(unitId, parts->value, {this, [this, unitId] { Select(unitId); }});
}

void SceneCreateUnit::Select(int unitId) {
    // Set before `UpdateItem`, so that the redraw marks the new choice and unmarks the old one.
    m_selectItemId = unitId;
    m_enterButton->SetActive(true);
    m_scroll->UpdateItem();
    SeManager::GetInstance()->PlaySelect();
    CSVTalkScript::GetInstance()->CallTrigger("ClickItemButton");
}

void SceneCreateUnit::OnClickEnter() {
    CSVTalkScript::GetInstance()->CallTrigger("Create");
    Run(AnimCor());
}

void SceneCreateUnit::OnClickBackButton() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Home);
}

// Clears the screen around the machine, or brings it back. The enter button and the figure are
// hidden either way: a running creation cannot be entered again by the button, and after it a part
// must be picked anew before the button returns.
void SceneCreateUnit::SetLock(bool isLock) {
    m_isLock = isLock;
    m_itemScroll->SetActive(!isLock);
    m_enterButton->SetActive(false);
    m_charaImage->SetActive(false);
    BackButtonScript::GetInstance()->SetVisible(!isLock);
    if (isLock) {
        SceneTitleScript::GetInstance()->Hide();
    } else {
        SceneTitleScript::GetInstance()->Show();
    }
}

Task SceneCreateUnit::AnimCor() {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const UnitRow* unit = tables->GetUnitParam(m_selectItemId);
    // Left before the lock and before the part is spent, so an id without a row changes nothing.
    if (unit == nullptr) co_return;

    SetLock(true);
    // The trade is made before the first wait, so it does not depend on the show being played to
    // its end.
    ConnectionManager::GetInstance()->ReleaseUnitParts(m_selectItemId, 1);
    ConnectionManager::GetInstance()->AddUnit(m_selectItemId);

    // Her lines load while the machine runs. If she has none, no answer ever comes.
    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    Answer<TalkLines> lines;
    assets->LoadTalkText(unit->DataName, lines);
    co_await RunMachineCor(assets->LoadCharaAnimSprites(unit->DataName));

    std::string greeting;
    // Asked before awaiting, since waiting for lines that never come would leave the screen
    // locked. Lines that are not there by now are left out of the greeting.
    if (lines.HasCome()) greeting = FirstLine(co_await lines);
    // Without a row for skin 0 the window is passed over, and the unlocking below still happens.
    if (const UnitSkinRow* skin = tables->GetUnitSkin(m_selectItemId, 0))
        co_await CharaGetWindow::GetInstance()->ShowCor(*skin, unit->CharaName, greeting);

    // The doors stay open on the empty chamber until the next unit is made.
    SetLock(false);
    // The spent part has changed what is held, so the list is loaded afresh.
    FillList();
    CSVTalkScript::GetInstance()->CallTrigger("Created");
    CSVTalkScript::GetInstance()->Check(ScenarioFlag::Tutorial_First_Gacha_After);
}

}  // namespace hexfront
