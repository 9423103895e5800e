// The manager's first use from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "Notifications/GameNotificationsManager.h"
#include "Platform/Core/GameObject.h"
#include "Tests/Notifications/NotificationsFixture.h"

namespace NotificationsTests {
namespace {

using Korvashane::Core::Notifications::GameNotificationsManager;

class ManagerInstanceThreadsTest : public NotificationsFixture {};

// Each round starts with no live manager and eight threads asking for it in the same moment;
// a read of the slot outside the lock races with the store of the new manager (the sanitized
// build reports what such a race breaks).
TEST_F(ManagerInstanceThreadsTest, ThreadsAskingFirstAllGetTheOneManager) {
    constexpr int kThreads = 8;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::shared_ptr<GameNotificationsManager>> answers(kThreads);
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                answers[static_cast<std::size_t>(t)] = GameNotificationsManager::Instance();
            });
        for (auto& thread : threads)
            thread.join();

        ASSERT_NE(answers[0], nullptr);
        for (const auto& answer : answers)
            EXPECT_EQ(answer, answers[0]);
        EXPECT_EQ(GameNotificationsManager::Instance(), answers[0]) << "the main thread gets it too";
        EXPECT_EQ(answers[0]->GetGameObject().Name(), GameNotificationsManager::ObjectName);

        answers[0]->GetGameObject().Destroy();
        answers.clear();
        Frame();
        ASSERT_EQ(Platform::GameObject::Find(GameNotificationsManager::ObjectName), nullptr);
    }
}

}  // namespace
}  // namespace NotificationsTests
