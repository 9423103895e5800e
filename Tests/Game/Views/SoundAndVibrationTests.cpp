/*
 * Checks the sound and vibration switches: both start on, take effect at the next play call, and
 * are saved to the preference store. The fixture gives a test its own data folder and a fresh
 * store, and the tests then read what AudioPlayer counted or Haptics recorded. Those records are
 * static, so a test compares with a count taken beforehand or clears the recording first.
 */
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/App/Services/AudioService.h"
#include "Scripts/App/Services/VibrationService.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace {

using namespace Korvashane::Tessaline::App::Services;
using Platform::Audio::AudioPlayer;
using Platform::Haptics::HapticKind;
using Platform::Haptics::Haptics;

class SoundAndVibrationTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The path is set before the store is reset, so that a store created afterwards works in
        // this test's own folder.
        Platform::Storage::DataFolder::SetPath(_data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Haptics::ClearRecorded();
    }
    TestSupport::TempDir _data;
};

TEST_F(SoundAndVibrationTest, BothSwitchesAreOnAfterAFreshInstall) {
    auto audio = AudioService::Create();
    VibrationService vibration;
    EXPECT_TRUE(audio->IsSoundsEnabled());
    EXPECT_TRUE(vibration.IsVibrationEnabled());
    EXPECT_EQ(audio->GetGameObject().Name(), "Audio Service");
}

TEST_F(SoundAndVibrationTest, AMissingServiceResourceFailsTheCreation) {
    TestSupport::TempDir emptyAssets;
    // The resource root is static state. EXPECT_THROW does not end the test when it fails, so the
    // last line still runs and later tests do not load from the empty folder.
    Platform::Storage::Resources::SetRoot(emptyAssets.Path());
    EXPECT_THROW(AudioService::Create(), Platform::Exception);
    Platform::Storage::Resources::SetRoot({});
}

TEST_F(SoundAndVibrationTest, WithSoundsOffNothingPlaysAndNoClipIsDrawn) {
    auto audio = AudioService::Create();
    audio->SetIsSoundsEnabled(false);
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(
        Platform::Storage::PreferenceStore::Instance().GetInt(AudioServiceSettings::IsSoundsEnabledKey, -1),
        0);
    // Seeding with 5 twice makes the same first draw come up again. If a muted play call took a
    // number from the generator, the draw at the end would be the second one of the sequence.
    Platform::Random::SetSeed(5);
    const auto drawBefore = Platform::Random::Range(0, 1000);
    Platform::Random::SetSeed(5);
    const auto before = AudioPlayer::PlayRequestCount();
    audio->PlayButtonClickSound();
    audio->PlayBottleSelectionSound();
    audio->PlayWinSound();
    EXPECT_EQ(AudioPlayer::PlayRequestCount(), before);
    EXPECT_EQ(Platform::Random::Range(0, 1000), drawBefore);  // no random choice was made

    audio->SetIsSoundsEnabled(true);
    audio->PlayWinSound();
    EXPECT_EQ(AudioPlayer::LastRequestedPath(), "Sounds/Win");
    audio->PlayBottleSelectionSound();
    // The selection clip is picked at random, so only the shared beginning of its path can be
    // checked.
    EXPECT_NE(AudioPlayer::LastRequestedPath().find("Sounds/Selection_0"), std::string::npos);
}

TEST_F(SoundAndVibrationTest, AnEmptyListOfSelectionSoundsPlaysNothing) {
    auto audio = AudioService::Create();
    // With no entries there is no index to draw, so the call has to return before it makes a
    // choice.
    audio->SetSources({}, "Sounds/Win", "Sounds/Click");
    const auto before = AudioPlayer::PlayRequestCount();
    EXPECT_NO_THROW(audio->PlayBottleSelectionSound());
    EXPECT_EQ(AudioPlayer::PlayRequestCount(), before);
}

TEST_F(SoundAndVibrationTest, VibrationFollowsItsSwitchAtOnce) {
    VibrationService vibration;
    vibration.PlaySelectionVibration();
    vibration.SetIsVibrationEnabled(false);
    vibration.PlaySuccessVibration();
    vibration.PlayHeavyVibration();
    vibration.SetIsVibrationEnabled(true);
    vibration.PlayLightVibration();
    vibration.PlayHeavyVibration();
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticKind>{HapticKind::Selection, HapticKind::LightTap, HapticKind::HeavyTap}));
    Platform::Storage::PreferenceStore::ResetInstance();  // the switch was saved at once
    EXPECT_TRUE(VibrationService().IsVibrationEnabled());
}

TEST(HapticsTest, ASinkThatFailsIsLoggedAndTheTapStillRecorded) {
    Haptics::ClearRecorded();
    // The sink is static too, and is removed again below so that it cannot throw in later tests.
    Haptics::SetSink([](HapticKind) { throw std::runtime_error("motor broke"); });
    EXPECT_NO_THROW(Haptics::PlaySuccess());
    Haptics::SetSink(nullptr);
    EXPECT_EQ(Haptics::RecordedCount(HapticKind::Success), 1u);
}

}  // namespace
