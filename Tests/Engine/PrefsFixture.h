#pragma once
// A test with the game's preference store on a fresh file in a temporary folder.
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace EngineTests {

class PrefsFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(dir.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
    }
    void TearDown() override {
        Platform::Storage::DataFolder::SetPath({});
        FrameFixture::TearDown();
    }

    Platform::Storage::PreferenceStore& Store() { return Platform::Storage::PreferenceStore::Instance(); }
    // What a fresh start of the game would read from the file.
    Platform::Storage::PreferenceStore ReadBack() {
        return Platform::Storage::PreferenceStore(Store().FilePath());
    }

    TestSupport::TempDir dir;
};

}  // namespace EngineTests
