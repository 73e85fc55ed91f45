/*
 * Checks the game's dialogs: stacked windows, pages fetched from the local server, item
 * descriptions, the purchase question and the toasts. The fixture boots the game once, and the
 * tests open windows through the managers and press their buttons with Drive. Answers are written
 * into a diary, so their order can be compared. A window occupies one of a fixed set of layers,
 * and several tests end by checking that all layers are free again.
 */
#include <gmock/gmock.h>

#include "assets/GameConstance.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/ui/ub.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class Dialogs : public GameTest {
protected:
    Dialogs() { Boot(); }

    // Makes a callback that writes the line into the diary and is tied to m_test. The line is
    // captured by value because the callback runs long after this call.
    Action Note(std::string line) {
        return {&m_test, [this, line] { m_diary.push_back(line); }};
    }

    static WindowManager& Windows() { return *WindowManager::s_instance; }

    /// Each toast's text, and how many of its own heights it stands above the rest position.
    static std::map<std::string, long> ToastRows() {
        std::map<std::string, long> rowOf;
        for (const auto& panel : Object::Find("Toasts")->Children()) {
            // Rounding hides small remainders of a toast's movement. The text is the key, so
            // toasts with equal texts would share one entry.
            rowOf[panel->GetInChildren<Text>()->GetText()] =
                std::lround(panel->AnchoredPosition().y / panel->Size().y);
        }
        return rowOf;
    }

    static int LayersInUse() {
        int count = 0;
        for (const auto& layer : Windows().GetObject().Children())
            count += layer->Get<Image>()->IsEnabled() ? 1 : 0;
        return count;
    }

    Referent m_test;
    std::vector<std::string> m_diary;
};

TEST_F(Dialogs, StackInTheOrderAskedForAndWaitWhenEveryLayerIsInUse) {
    const int layers = Windows().GetObject().ChildCount();
    Windows().AddYesNoWindow("first", Note("yes"), Note("no"), Note("created"));
    // Together with the first window this asks for one more than there are layers, so the last
    // notice has to wait.
    for (int i = 1; i <= layers; ++i) Windows().AddNoticeWindow("notice", Note(std::to_string(i)));
    EXPECT_EQ(LayersInUse(), layers);

    for (int i = 1; i <= layers; ++i) Drive("tap-text 閉じる");
    Drive("tap l");
    // Six layers hold the first window and notices 1 to 5. Closing 5 frees a layer for the waiting
    // 6, which then lies on top and is closed next, before 4.
    EXPECT_THAT(m_diary, ElementsAre("created", "5", "6", "4", "3", "2", "1", "no"));
    EXPECT_EQ(LayersInUse(), 0);
}

TEST_F(Dialogs, ACheckWindowHoldsItsTaskAndCanBeClosedAfterThatIsGone) {
    const Ref<Component> asker = Object::Create("Asker")->Add<Component>();
    const TaskHandle waiting = asker->Run(Windows().AddCheckWindowCor("first"));
    Drive("until text first\nwait 5");
    // Five seconds without an answer must not end the task; only the button does.
    EXPECT_TRUE(waiting.IsRunning());
    Drive("tap button");
    EXPECT_FALSE(waiting.IsRunning());

    asker->Run(Windows().AddCheckWindowCor("second"));
    // The task goes away with its owner, but the window it asked for still opens and has to be
    // closable.
    asker->GetObject().Destroy();
    Drive("until text second\ntap button");
    EXPECT_EQ(LayersInUse(), 0);
}

TEST_F(Dialogs, RemovingAllTakesThoseThatAreStillLoadingToo) {
    Windows().AddNoticeWindow("open");
    Drive("until text open");
    // No frame runs between this request and the removal, so the window is still loading when it
    // is removed.
    Windows().AddYesNoWindow("loading", nullptr);
    Windows().RemoveAllWindow();
    // Gives a window that was wrongly kept the time to appear.
    Drive("wait 1");
    EXPECT_FALSE(drive::IsTextVisible("open") || drive::IsTextVisible("loading"));
    EXPECT_EQ(LayersInUse(), 0);
}

TEST_F(Dialogs, AServerPageRetriesAboveItselfAndIsDroppedWhenClosedEarly) {
    using Fault = platform::StaticServer::Fault;
    const std::string url = m_game->LocalServer()->Url() + "response.txt";
    m_game->LocalServer()->Intercept([](const std::string&) { return Fault::ServerError; });
    Windows().AddNoticeTextWindowWithURL(url);
    // The error window lies above the page's own window, which still shows that it is loading.
    Drive("until text 通信エラーが発生しました。\nuntil object LoadImage");
    // The server answers again from here on, so the retry started by the button succeeds.
    m_game->LocalServer()->Intercept(nullptr);
    Drive("tap button\nuntil text androidVersion");
    EXPECT_FALSE(Object::Find("LoadImage"));
    Drive("tap CancelButton");

    Windows().AddNoticeTextWindowWithURL(url);
    // Clicked directly because Drive would run frames, in which the answer could arrive before the
    // window is closed.
    Object::Find("CancelButton")->Get<Button>()->Click();
    Drive("wait 1");
    EXPECT_FALSE(drive::IsTextVisible("androidVersion"));
}

TEST_F(Dialogs, ServerPagesAreCutOnACharacterBoundaryBeforeTheyAreLaidOut) {
    // Each of ours is shown whole, and one too long for anyone to read is shown in part.
    std::string huge = "ab";
    for (int i = 0; i < 20'000; ++i) huge += "知";
    const struct {
        const char* file;
        void (*open)(WindowManager&);
    } pages[]{
        {"news_txt.txt",
         [](WindowManager& windows) { windows.AddNoticeTextWindowWithURL(GameConstance::NEWS_URL()); }},
        {"termofservice_txt.txt", [](WindowManager& windows) { windows.AddNoticeRuleWindow(); }},
        {"privacypolicy_txt.txt", [](WindowManager& windows) { windows.AddNoticePolicyWindow(); }},
    };
    // Opens a page, reads its text and closes it again, so that the next call finds only its own
    // CancelButton.
    const auto shown = [this](void (*open)(WindowManager&)) {
        open(Windows());
        Drive("until object CancelButton\nwait 0.5");
        const Ref<Object> window = Object::Find("CancelButton")->Parent();
        const std::string text = ub::SearchChild(*window, "Text")->Get<Text>()->GetText();
        Drive("tap CancelButton\nwait 0.5");
        return text;
    };
    // The pages are overwritten below, so the test switches folders and then boots again.
    UseOwnServerFolder();
    Boot();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        EXPECT_EQ(shown(page.open), m_serverFolder.Read(page.file));
        m_serverFolder.Write(page.file, huge);
        const std::string cut = shown(page.open);
        EXPECT_TRUE(huge.starts_with(cut));
        EXPECT_EQ((cut.size() - 2) % 3, 0U) << "whole characters";
        // The exact limit is left open: at least 3,000 bytes must remain, and fewer than 30,000.
        EXPECT_GE(cut.size(), 3'000U);
        EXPECT_LT(cut.size(), 30'000U);
        // Cutting a page is logged as an error that names the file.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(page.file)));
    }
}

TEST_F(Dialogs, ADescriptionOpensOnTheRoomierSideAndStaysOnTheScreen) {
    const Ref<Object> widget = Object::Create("Widget", Object::Find("UILayer"));
    // The window opens 300 to the side: at 600 it goes left and at 599 right. A widget at the
    // bottom edge has its window raised to 127.
    const std::pair<Vec2, Vec2> cases[]{
        {{600, 400}, {300, 400}}, {{599, 400}, {899, 400}}, {{100, 0}, {400, 127}}};
    for (const auto& [at, opensAt] : cases) {
        widget->SetWorldPosition({at, 0});
        Windows().AddItemDescriptWindow(1, 42, widget);
        Drive("until text 所持数 42\nwait 0.1");
        EXPECT_EQ(Vec2(Object::Find("ItemDescriptWindow")->WorldPosition()), opensAt);
        Drive("tap-at 1500 100");
    }
    // An item of -1 opens nothing and takes no layer.
    Windows().AddItemDescriptWindow(-1, 0, widget);
    EXPECT_EQ(LayersInUse(), 0);
}

// The second question is asked before the first is answered and takes its place, so the first
// callback is never run.
TEST_F(Dialogs, OnlyTheLatestBuyerIsAnswered) {
    for (const std::string buyer : {"first", "second"}) {
        SelectWindowScript::GetInstance()->ShowCheckBuy(
            buyer,
            {&m_test, [this, buyer](bool isYes) { m_diary.push_back(buyer + (isYes ? " yes" : " no")); }});
    }
    Drive("until text second\ntap BuyButton");
    EXPECT_THAT(m_diary, ElementsAre("second yes"));
    EXPECT_FALSE(drive::IsTextVisible("second"));
}

TEST_F(Dialogs, ToastsStackUpwardsAndTheSixthReplacesTheOldest) {
    for (int i = 1; i <= 6; ++i) {
        NoticeWindowManager::GetInstance()->AddMessage(fmt::format("toast {}", i));
        Drive("wait 0.1");
    }
    // Leaves the toasts time to finish moving, so that each stands on a whole row.
    Drive("wait 0.6");
    EXPECT_EQ(ToastRows(),
              (std::map<std::string, long>{
                  {"toast 2", 4}, {"toast 3", 3}, {"toast 4", 2}, {"toast 5", 1}, {"toast 6", 0}}));
    Drive("wait 1.2");
    EXPECT_FALSE(drive::IsTextVisible("toast"));
}

TEST_F(Dialogs, AToastThatHasGoneIsReusedBeforeAnotherIsMade) {
    NoticeWindowManager& toasts = *NoticeWindowManager::GetInstance();
    toasts.AddMessage("first");
    Drive("wait 2");
    toasts.AddMessage("second");
    Drive("wait 0.1");
    toasts.AddMessage("third");
    Drive("wait 0.6");
    // Every panel under Toasts is listed, so the missing \"first\" shows that its panel now
    // carries \"second\".
    EXPECT_EQ(ToastRows(), (std::map<std::string, long>{{"second", 1}, {"third", 0}}));
}

}  // namespace
}  // namespace hexfront
