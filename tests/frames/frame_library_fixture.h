#pragma once
// One world for frame library tests: a temporary install directory, its pack reader, the frame
// list, the creation and the current project number.
#include <gtest/gtest.h>

#include <memory>

#include "frames/frame_fixtures.h"
#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "support/temp_install_dir.h"
#include "workspace/creation.h"

namespace velmora::test {

class FrameLibraryTest : public ::testing::Test {
protected:
    FrameLibraryTest()
        : reader(MakePackReader(install.Path())), frames(std::make_unique<FrameList>()) {}

    IndexResult Open(const std::string& pack, const QString& format = "6X4",
                     IndexFeedback* feedback = nullptr) {
        return OpenFramePack(*reader, *frames, creation, format, pack, feedback);
    }
    QString Install() const { return install.Path(); }

    TempInstallDir install;
    std::unique_ptr<PackReader> reader;
    std::unique_ptr<FrameList> frames;
    Creation creation;
    int32_t projectNumber = 0;
};

}  // namespace velmora::test
