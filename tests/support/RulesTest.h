#pragma once

#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "data/LocalDBAccesser.h"
#include "player/ConnectionManager.h"
#include "support/EngineTest.h"

namespace hexfront {

/// A date that is known to be sound.
DateTime Date(std::string_view text);

/// Awaits `task` and keeps its result.
template <class T>
Task KeepResultCor(TaskOf<T> task, std::optional<T>* result) {
    *result = co_await std::move(task);
}

/// The game service on a few small tables of its own (see the source), with a new player logged in on a
/// Tuesday noon. The server answers a frame after it is asked, and tells the host's time.
class RulesTest : public EngineTest {
protected:
    RulesTest();

    static const LocalDBAccesser& Tables() { return *LocalDBAccesser::GetInstance(); }
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }
    static const SaveData& Record() { return Service().GetSaveData(); }

    /// Runs frames until the task has answered.
    template <class T>
    T Await(TaskOf<T> task) {
        std::optional<T> result;
        const TaskHandle waiter = m_screen->Run(KeepResultCor(std::move(task), &result));
        for (int frame = 0; frame < 100 && waiter.IsRunning(); ++frame) RunFrames();
        waiter.Stop();
        return std::move(result.value());
    }

    /// Lets every store finish, and answers the stored text.
    std::string StoredText();
    /// Logs in on a stored text.
    LoginResult LogIn(const std::string& text);
    /// The same after a change to the present record.
    void Edit(const std::function<void(SaveData&)>& change);

    struct Server final : Http {
        std::unique_ptr<HttpRequest> Get(const std::string& url,
                                         std::size_t maxBytes = kMaxTextBytes) override;
        std::unique_ptr<HttpRequest> Download(const std::string& url, const std::filesystem::path& file,
                                              std::size_t maxBytes) override;

        std::map<std::string, std::string> files{{"response.txt", "{}"}};
    };

    /// One text to a file, and no previous copies.
    struct Store final : SaveStore {
        bool Exists(const std::string& file) override { return texts.contains(file); }
        Loaded Load(const std::string& file, const std::string& key) override;
        Loaded LoadPrevious(const std::string& /*file*/, const std::string& /*key*/) override { return {}; }
        Written Save(const std::string& file, const std::string& key, const std::string& text) override;
        bool RestorePrevious(const std::string& /*file*/) override { return false; }

        std::map<std::string, std::string> texts;
    };

    Server m_server;
    Store m_store;
    /// Stands for the screen whose tasks await the service.
    Ref<Component> m_screen;
};

}  // namespace hexfront
