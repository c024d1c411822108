// Every field of the creation's document, changed as the user changes it: undone, done again,
// saved and opened again, it comes back as it was. A field added to the document is undone,
// compared and stored by the same code; its row here shows it.
#include <gtest/gtest.h>

#include <functional>

#include "imaging/picture_fixtures.h"
#include "projects/project_fixtures.h"
#include "projects/project_load.h"
#include "workspace/creation_history.h"
#include "workspace/photo_placement.h"
#include "workspace/text_slots.h"

namespace velmora {
namespace {

struct FieldChange {
    const char* field;
    std::function<void(test::ProjectWorldFixture&)> change;
    PhotoCapture photo = PhotoCapture::FlagsOnly;
};

// The same document, photos compared by their pixels: an undone flip mirrors the pixels back,
// a reopened project decodes them anew.
void ExpectSameDocument(const CreationDocument& actual, const CreationDocument& expected) {
    EXPECT_EQ(actual.photo.Picture(), expected.photo.Picture()) << "the photo's pixels";
    CreationDocument photoless = actual;
    photoless.photo = expected.photo;
    EXPECT_TRUE(photoless == expected);
}

class DocumentRoundTripTest : public ::testing::Test, public test::ProjectWorldFixture {
protected:
    void SetUp() override {
        ReleaseCreationImages(creation);
        creation = Creation();
        ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Classic", {"gold.png", "oak.png"}));
        ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Modern", {"steel.png"}));
        GivePhoto(test::QuarteredPhoto(), "first.png");
        creation.packName = "Classic";
        creation.frameName = "oak.png";
        creation.framePosition = 1;
        creation.printSize = kPrintSize10x8;
        creation.matteColour = 0x00102030;
        TextObject& object = creation.textObjects[*TakeNewTextSlot(creation)];
        object.state = kTextObjectInUse;
        SetTextObjectText(object, "Summer");
        object.left = 40;
        object.top = 300;
        projectNumber = {.value = 7, .own = true};
    }
};

TEST_F(DocumentRoundTripTest, EveryFieldIsUndoneRedoneSavedAndReopened) {
    using Fixture = test::ProjectWorldFixture;
    const FieldChange changes[] = {
        {"photo and photoPath",
         [](Fixture& f) { f.GivePhoto(test::QuarteredPhoto(30, 40), "second.png"); },
         PhotoCapture::WithPixels},
        {"photoUpright", [](Fixture& f) { f.creation.photoUpright = false; }},
        {"photoX", [](Fixture& f) { f.creation.photoX = -35; }},
        {"photoY", [](Fixture& f) { f.creation.photoY = 48; }},
        {"zoom", [](Fixture& f) { f.creation.zoom = 1.5; }},
        {"rotation", [](Fixture& f) { f.creation.rotation = -12.5f; }},
        {"flipHorizontal", [](Fixture& f) { FlipPhoto(f.creation, FlipDirection::Horizontal); }},
        {"flipVertical", [](Fixture& f) { FlipPhoto(f.creation, FlipDirection::Vertical); }},
        {"packName, frameName, framePosition",
         [](Fixture& f) {
             f.creation.packName = "Modern";
             f.creation.frameName = "steel.png";
             f.creation.framePosition = 0;
         }},
        {"storedPackName, storedFrameName",
         [](Fixture& f) {
             f.creation.packName.clear();
             f.creation.frameName.clear();
             f.creation.storedPackName = "../elsewhere";
             f.creation.storedFrameName = "sub/dir.png";
         }},
        {"printSize", [](Fixture& f) { f.creation.printSize = kPrintSize4x6; }},
        {"matteColour", [](Fixture& f) { f.creation.matteColour = 0x00C0FFEE; }},
        {"textObjects",
         [](Fixture& f) {
             SetTextObjectText(f.creation.textObjects[0], "Winter");
             f.creation.textObjects[0].colour = 0x000000FF;
             f.creation.textObjects[0].font = NewTextObjectFont("DejaVu Serif", true, true);
         }},
        {"nextTextSlot", [](Fixture& f) { f.creation.nextTextSlot = 9; }},
    };
    for (const FieldChange& c : changes) {
        SCOPED_TRACE(c.field);
        SetUp();
        const CreationDocument before = creation;
        CreationHistory history(creation);
        history.Record([&] { c.change(*this); }, c.photo);
        const CreationDocument after = creation;
        ASSERT_FALSE(before == after) << "the change changes the document";
        ASSERT_TRUE(history.CanUndo()) << "a change of the document is a step";

        ASSERT_TRUE(history.Undo());
        {
            SCOPED_TRACE("undone");
            ExpectSameDocument(creation, before);
        }
        ASSERT_TRUE(history.Redo());
        {
            SCOPED_TRACE("done again");
            ExpectSameDocument(creation, after);
        }

        ASSERT_TRUE(Save());
        ReleaseCreationImages(creation);
        creation = Creation();
        ProjectWorld world = World();
        ASSERT_TRUE(LoadProject(world, "frame_00007.alv"));
        // The one field no file holds: an opened project looks for its next text slot afresh.
        CreationDocument expected = after;
        expected.nextTextSlot = creation.nextTextSlot;
        SCOPED_TRACE("reopened");
        ExpectSameDocument(creation, expected);
    }
}

// A new photo undone brings back the photo before it with everything that went with it, the
// way it was drawn included; a save then stores that.
TEST_F(DocumentRoundTripTest, UndoingANewPhotoInAnOldProjectBringsBackHowItWasDrawn) {
    creation.photoUpright = false;  // a project made where photos were drawn as stored
    const CreationDocument old = creation;
    CreationHistory history(creation);
    history.Record([&] { GivePhoto(test::QuarteredPhoto(30, 40), "second.png"); },
                   PhotoCapture::WithPixels);
    ASSERT_TRUE(creation.photoUpright);

    ASSERT_TRUE(history.Undo());
    ExpectSameDocument(creation, old);
    ASSERT_TRUE(Save());
    creation = Creation();
    ProjectWorld world = World();
    ASSERT_TRUE(LoadProject(world, "frame_00007.alv"));
    EXPECT_FALSE(creation.photoUpright);
    EXPECT_EQ(creation.photoPath, old.photoPath);
}

}  // namespace
}  // namespace velmora
