// The project file's bytes: where each field lies, what comes back, and how damaged files are
// refused or made safe.
#include "projects/project_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "workspace/text_slots.h"

namespace velmora {
namespace {

// Builds the value from its bytes, lowest first, so the result does not depend on the machine's
// byte order. Each byte is widened to unsigned before the shift, since a top byte of 128 or more
// would not fit a signed int.
uint32_t Le32At(const ProjectFileBytes& bytes, size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}
// The inverse of Le32At: 300 is written as 2C 01 00 00.
void PutLe32(ProjectFileBytes& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
// Copies the bit pattern unchanged, so NaN and infinity can be put into a file as well.
void PutFloat(ProjectFileBytes& bytes, size_t at, float value) {
    PutLe32(bytes, at, std::bit_cast<uint32_t>(value));
}
// Reads up to the first NUL, wherever that is. For a field filled to its last byte it would run on
// into the next one, so such fields are read with an explicit length instead.
std::string TextAt(const ProjectFileBytes& bytes, size_t at) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + at));
}
ProjectFileReading Decode(const ProjectFileBytes& bytes) {
    return DecodeProjectFile(bytes);
}

// The values differ from one another wherever they can, so that two swapped fields show up. The
// matte colour holds red in its lowest byte: 10, 20 and 30 make 0x1E140A. The text goes into slot
// 3 so that the size of a record counts in finding it.
ProjectFile SampleProject() {
    ProjectFile project;
    ProjectHeader& h = project.header;
    h.frameName = "oak.png";
    h.photoPath = "/home/ann/Pictures/beach.jpg";
    h.printSize = kPrintSize10x8;
    h.photoX = -12;
    h.photoY = 34;
    h.zoom = 1.25f;
    h.framePosition = 3;
    h.matteColour = 10 | 20 << 8 | 30 << 16;
    h.packName = "Classic Wood";
    h.flipHorizontal = true;
    h.flipVertical = true;
    h.rotation = 9.0f;
    TextObject& text = project.textObjects[3];
    text.state = kTextObjectInUse;
    text.left = 40;
    text.top = 300;
    text.colour = 0x00FF8000;
    SetTextObjectText(text, "Summer");
    return project;
}

TEST(ProjectFileTest, EachFieldLiesAtItsOffsetLittleEndian) {
    const ProjectFileBytes bytes = EncodeProjectFile(SampleProject());

    // The header's 812 bytes and 25 text records of 1128 bytes each: 812 + 28200 = 29012.
    ASSERT_EQ(bytes.size(), 29012u);
    EXPECT_EQ(TextAt(bytes, 0), "oak.png");
    // The frame name takes 255 bytes and the path 257, so together they end at 512, where the
    // numbers begin.
    EXPECT_EQ(TextAt(bytes, 255), "/home/ann/Pictures/beach.jpg");
    EXPECT_EQ(Le32At(bytes, 512), 4u);
    EXPECT_EQ(static_cast<int32_t>(Le32At(bytes, 516)), -12);
    EXPECT_EQ(Le32At(bytes, 520), 34u);
    EXPECT_EQ(std::bit_cast<float>(Le32At(bytes, 524)), 1.25f);
    EXPECT_EQ(Le32At(bytes, 528), 3u);
    // The colour is packed into one number in memory but stored as three separate 32-bit values:
    // red, green, blue.
    EXPECT_EQ(Le32At(bytes, 532), 10u);
    EXPECT_EQ(Le32At(bytes, 536), 20u);
    EXPECT_EQ(Le32At(bytes, 540), 30u);
    EXPECT_EQ(TextAt(bytes, 544), "Classic Wood");
    EXPECT_EQ(Le32At(bytes, 800), 1u);
    EXPECT_EQ(Le32At(bytes, 804), 1u);
    EXPECT_EQ(std::bit_cast<float>(Le32At(bytes, 808)), 9.0f);
    // Slot 3's record: state, left, the text at 96 and the colour at 1120.
    const size_t slot3 = 812 + 3 * 1128;
    EXPECT_EQ(Le32At(bytes, slot3), 2u);
    EXPECT_EQ(Le32At(bytes, slot3 + 8), 40u);
    EXPECT_EQ(TextAt(bytes, slot3 + 96), "Summer");
    EXPECT_EQ(Le32At(bytes, slot3 + 1120), 0x00FF8000u);
    EXPECT_EQ(Le32At(bytes, 812), 0u) << "slot 0 is stored empty";
}

TEST(ProjectFileTest, ReadsBackWhatItWrote) {
    const ProjectFile project = SampleProject();
    const ProjectFileBytes bytes = EncodeProjectFile(project);

    const ProjectFileReading reading = Decode(bytes);

    // Must stop the test on failure, because the lines below dereference the project.
    ASSERT_TRUE(reading.project) << reading.refusal.toStdString();
    EXPECT_TRUE(reading.mended.isEmpty());
    EXPECT_EQ(reading.project->header, project.header);
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        // Records are compared in their encoded form, so each byte that would reach the file
        // counts.
        EXPECT_EQ(EncodeTextObject(reading.project->textObjects[slot]),
                  EncodeTextObject(project.textObjects[slot]))
            << slot;
    }
    // Writing the decoded project again must give the same file; this also catches a difference
    // that the comparisons of single fields would miss.
    EXPECT_EQ(EncodeProjectFile(*reading.project), bytes);
}

TEST(ProjectFileTest, ATextItsFieldCannotHoldIsWrittenEmptyNeverCut) {
    struct Case {
        // A pointer to member, so that one loop can set a different header field for each case.
        std::string ProjectHeader::*field;
        size_t at;
        size_t fieldSize;
        size_t longestKept;  // a name may fill its field without a NUL, a path may not
    };
    const Case cases[] = {{&ProjectHeader::frameName, 0, 255, 255},
                          {&ProjectHeader::photoPath, 255, 257, 256},
                          {&ProjectHeader::packName, 544, 256, 256}};
    for (const Case& c : cases) {
        ProjectFile fits;
        fits.header.*c.field = std::string(c.longestKept, 'n');
        const ProjectFileBytes bytes = EncodeProjectFile(fits);
        // Reads exactly longestKept characters: the two names fill their fields here and have no
        // NUL to stop at.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + c.at), c.longestKept),
                  std::string(c.longestKept, 'n'))
            << c.at;
        // Holds for the 256-character pack name too, which the decoder does not accept as a name
        // but keeps for writing back.
        EXPECT_EQ(EncodeProjectFile(*Decode(bytes).project), bytes) << c.at;

        ProjectFile tooLong;
        // One character more than fits: 256 for the frame name and 257 for the path and the pack
        // name. The field then starts with a NUL, where a cut text would name a different file.
        tooLong.header.*c.field = std::string(c.longestKept + 1, 'n');
        EXPECT_EQ(TextAt(EncodeProjectFile(tooLong), c.at), "") << c.at;
    }
}

TEST(ProjectFileTest, ANameThatIsNoPlainNameIsNotUsedButWrittenBackAsStored) {
    struct Case {
        const char* what;
        size_t at;
        size_t field;
        std::string name;
        std::string ProjectHeader::*used;
        std::string ProjectHeader::*stored;
    };
    const Case cases[] = {
        {"a frame name with a folder", 0, 255, "a/oak.png", &ProjectHeader::frameName,
         &ProjectHeader::storedFrameName},
        {"a frame name with a backslash", 0, 255, "a\\oak.png", &ProjectHeader::frameName,
         &ProjectHeader::storedFrameName},
        {"a pack name leaving its folder", 544, 256, "../../etc", &ProjectHeader::packName,
         &ProjectHeader::storedPackName},
        {"a pack name filling its field", 544, 256, std::string(256, 'k'), &ProjectHeader::packName,
         &ProjectHeader::storedPackName},
    };
    const ProjectFileBytes good = EncodeProjectFile(SampleProject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFileBytes bytes = good;
        // Clears the whole field first. Otherwise the end of the longer "Classic Wood" would stay
        // behind "../../etc" and the name would read "../../etcood".
        std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(c.at), c.field, uint8_t{0});
        std::copy(c.name.begin(), c.name.end(), bytes.begin() + static_cast<ptrdiff_t>(c.at));

        const ProjectFileReading reading = Decode(bytes);

        ASSERT_TRUE(reading.project);
        // The unusable name is split off: the field that the program works with is empty, and the
        // original text is kept beside it. That is one note in mended, and encoding still gives
        // the bytes that were read.
        EXPECT_EQ(reading.project->header.*c.used, "");
        EXPECT_EQ(reading.project->header.*c.stored, c.name);
        EXPECT_EQ(reading.mended.size(), 1);
        EXPECT_EQ(EncodeProjectFile(*reading.project), bytes);
        // A name of the creation's own takes the place of the stored one.
        ProjectFile chosen = *reading.project;
        // The encoder prefers a name in the used field and falls back to the stored one only when
        // that is empty.
        chosen.header.*c.used = "new.png";
        EXPECT_EQ(TextAt(EncodeProjectFile(chosen), c.at), "new.png");
    }
}

TEST(ProjectFileTest, AFileOfAnotherSizeOrAnUnknownFormatIsRefused) {
    const ProjectFileBytes good = EncodeProjectFile(SampleProject());
    struct Case {
        const char* what;
        std::function<void(ProjectFileBytes&)> damage;
    };
    const Case cases[] = {
        {"empty", [](ProjectFileBytes& b) { b.clear(); }},
        {"one byte short", [](ProjectFileBytes& b) { b.pop_back(); }},
        {"one byte long", [](ProjectFileBytes& b) { b.push_back(0); }},
        {"only the header", [](ProjectFileBytes& b) { b.resize(812); }},
        {"print size 0", [](ProjectFileBytes& b) { PutLe32(b, 512, 0); }},
        {"print size 2", [](ProjectFileBytes& b) { PutLe32(b, 512, 2); }},
        {"print size -16",
         [](ProjectFileBytes& b) { PutLe32(b, 512, static_cast<uint32_t>(-16)); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the damage of one does not carry over to the next.
        ProjectFileBytes bytes = good;
        c.damage(bytes);
        const ProjectFileReading reading = Decode(bytes);
        // A refusal has two sides: no project, and a reason that is not empty.
        EXPECT_FALSE(reading.project) << c.what;
        EXPECT_FALSE(reading.refusal.isEmpty()) << c.what;
    }
    // The message gives both the length found and the length expected.
    EXPECT_EQ(Decode(ProjectFileBytes(29011)).refusal, "is 29011 bytes long, not 29012");
}

TEST(ProjectFileTest, DamagedValuesAreMadeSafeAndNoted) {
    const ProjectFileBytes good = EncodeProjectFile(SampleProject());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(ProjectFileBytes&)> damage;
        std::function<bool(const ProjectHeader&)> safe;
        // Whether the change is reported in mended. False marks values that are accepted as they
        // are.
        bool noted = true;
    };
    // NaN and infinity fall back to 1 for the zoom and 0 for the rotation, while a finite zoom is
    // limited to the range from -100 to 100, with the bounds themselves allowed. Colour parts keep
    // only their low byte: 300 is 0x12C and becomes 0x2C, which is 44; -1 becomes 255; 0x1234
    // becomes 0x34.
    const Case cases[] = {
        {"zoom NaN", [&](auto& b) { PutFloat(b, 524, nan); },
         [](const ProjectHeader& h) { return h.zoom == 1.0f; }},
        {"zoom infinite", [&](auto& b) { PutFloat(b, 524, -inf); },
         [](const ProjectHeader& h) { return h.zoom == 1.0f; }},
        {"zoom too large", [](auto& b) { PutFloat(b, 524, 1e9f); },
         [](const ProjectHeader& h) { return h.zoom == 100.0f; }},
        {"zoom too small", [](auto& b) { PutFloat(b, 524, -250.0f); },
         [](const ProjectHeader& h) { return h.zoom == -100.0f; }},
        {"zoom at the bound", [](auto& b) { PutFloat(b, 524, 100.0f); },
         [](const ProjectHeader& h) { return h.zoom == 100.0f; }, false},
        {"rotation NaN", [&](auto& b) { PutFloat(b, 808, nan); },
         [](const ProjectHeader& h) { return h.rotation == 0.0f; }},
        {"rotation infinite", [&](auto& b) { PutFloat(b, 808, inf); },
         [](const ProjectHeader& h) { return h.rotation == 0.0f; }},
        {"red 300", [](auto& b) { PutLe32(b, 532, 300); },
         [](const ProjectHeader& h) { return (h.matteColour & 0xFF) == 44; }},
        {"green -1", [](auto& b) { PutLe32(b, 536, 0xFFFFFFFF); },
         [](const ProjectHeader& h) { return (h.matteColour >> 8 & 0xFF) == 255; }},
        {"blue 0x1234", [](auto& b) { PutLe32(b, 540, 0x1234); },
         [](const ProjectHeader& h) { return h.matteColour == (10 | 20 << 8 | 0x34 << 16); }},
        {"flips of other values",
         [](auto& b) {
             // Any value other than zero counts as set. Both flips are on in the sample, so the 0
             // written next shows that the second one is read by itself.
             PutLe32(b, 800, 7);
             PutLe32(b, 804, 0);
         },
         [](const ProjectHeader& h) { return h.flipHorizontal && !h.flipVertical; }, false},
        {"frame name without NUL, cut at its field's end",
         [](auto& b) { std::memset(b.data(), 'f', 255); },
         [](const ProjectHeader& h) { return h.frameName == std::string(255, 'f'); }, false},
        {"photo path without NUL, cut at its field's end",
         [](auto& b) { std::memset(b.data() + 255, 'p', 257); },
         [](const ProjectHeader& h) { return h.photoPath == std::string(257, 'p'); }, false},
        {"pack name without NUL is longer than a pack name",
         [](auto& b) { std::memset(b.data() + 544, 'k', 256); },
         [](const ProjectHeader& h) { return h.packName.empty(); }},
        {"pack name leaving its folder",
         [](auto& b) { std::strcpy(reinterpret_cast<char*>(b.data() + 544), "../../etc"); },
         [](const ProjectHeader& h) { return h.packName.empty(); }},
        {"hidden pack name",
         [](auto& b) { std::strcpy(reinterpret_cast<char*>(b.data() + 544), ".cache"); },
         [](const ProjectHeader& h) { return h.packName.empty(); }},
        {"frame name with a folder",
         [](auto& b) { std::strcpy(reinterpret_cast<char*>(b.data()), "a/oak.png"); },
         [](const ProjectHeader& h) { return h.frameName.empty(); }},
        {"frame name ..", [](auto& b) { std::strcpy(reinterpret_cast<char*>(b.data()), ".."); },
         [](const ProjectHeader& h) { return h.frameName.empty(); }},
    };
    for (const Case& c : cases) {
        ProjectFileBytes bytes = good;
        c.damage(bytes);
        const ProjectFileReading reading = Decode(bytes);
        // Unlike a wrong size or print format, none of these damages may cost the user the
        // project.
        ASSERT_TRUE(reading.project) << c.what;
        EXPECT_TRUE(c.safe(reading.project->header)) << c.what;
        // Each case damages one value, so there is exactly one note or none.
        EXPECT_EQ(reading.mended.size(), c.noted ? 1 : 0) << c.what;
    }
}

// Text records are not mended: odd contents must survive reading and writing unchanged.
TEST(ProjectFileTest, TextRecordsComeBackByteForByteDamagedOnesIncluded) {
    ProjectFileBytes bytes = EncodeProjectFile(SampleProject());
    // Slot 24 in use with a text and a face name that fill their fields without a NUL.
    const size_t slot24 = 812 + 24 * 1128;
    PutLe32(bytes, slot24, 2);
    // The font starts at 36 in the record and its face name 28 bytes into that, so the name covers
    // bytes 64 to 95 and touches the text at 96. A reader that looked for a NUL would run on into
    // the text.
    std::memset(bytes.data() + slot24 + 36 + 28, 'F', 32);
    std::memset(bytes.data() + slot24 + 96, 'T', 1024);

    const ProjectFileReading reading = Decode(bytes);

    ASSERT_TRUE(reading.project);
    const TextObject& text = reading.project->textObjects[24];
    EXPECT_EQ(text.state, kTextObjectInUse);
    // The length comes from the field's size of 1024, since the colour follows directly at 1120.
    EXPECT_EQ(TextObjectText(text), std::string(1024, 'T'));
    EXPECT_EQ(FaceName(text.font), QString(32, 'F'));
    EXPECT_EQ(EncodeProjectFile(*reading.project), bytes);
}

}  // namespace
}  // namespace velmora
