// Checks of the default skin as velmora-art writes it: GameArt/Game.Pak read through the
// program's own pack reader, the loose splash, click sound and wait cursor.
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "built_art.h"
#include "button_art.h"
#include "pack/pack_reader.h"
#include "platform/ani_reader.h"
#include "projects/project_cell_picture.h"
#include "skin_art.h"
#include "style.h"

namespace velmora::art {
namespace {

// Every drawn button of every screen, as the layout table places it: its background, its
// pictures, drawing position and the union of its press and release areas.
struct ScreenButton {
    QString background;
    QString name;
    QString normal;
    QString over;
    int x, y;
    int left, top, right, bottom;
    bool lit;  // "_over" marks the current choice
};

std::vector<ScreenButton> DrawnButtons() {
    std::vector<ScreenButton> buttons;
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            if (!button.drawn) continue;
            const HitRect area = AnswerArea(button);
            buttons.push_back({layout.background, button.name, NormalPicture(button),
                               PressedPicture(button), button.position.x(), button.position.y(),
                               area.left, area.top, area.right, area.bottom,
                               button.over == OverLook::Lit});
        }
    }
    return buttons;
}

double Luminance(QRgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double MeanLuminance(const QImage& image, const QRect& area) {
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++count)
            sum += Luminance(image.pixel(x, y));
    return count ? sum / count : 0;
}

// The luminance most of the area has: on a button, its plate's fill rather than its label.
double MedianLuminance(const QImage& image, const QRect& area) {
    std::vector<double> values;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            values.push_back(Luminance(image.pixel(x, y)));
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint32_t U32(const QByteArray& b, qsizetype at) {
    return at + 4 <= b.size() ? qFromLittleEndian<uint32_t>(b.constData() + at) : 0;
}
uint16_t U16(const QByteArray& b, qsizetype at) {
    return at + 2 <= b.size() ? qFromLittleEndian<uint16_t>(b.constData() + at) : 0;
}

// The art the build drew, copied once for the suite; every picture is then read through the
// pack reader, as the program reads it.
class SkinArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        toolFinished_ = test::CopyBuiltArt(dir_->path());
        reader_ = std::make_unique<PackReader>();
        reader_->installDirectory = dir_->path() + "/";
        opened_ = OpenPackArchive(*reader_, "GameArt", "Game.Pak") == PackOpenResult::Opened;
        pictures_ = std::make_unique<std::map<QString, QImage>>();
        for (const QString& name : SkinFileNames()) {
            if (pictures_->count(name)) continue;
            Image image = DecodePackImage(*reader_, name.toUtf8());
            (*pictures_)[name] = image.HasPicture() ? image.Picture() : QImage();
        }
    }
    static void TearDownTestSuite() {
        pictures_.reset();
        if (reader_) ClosePackArchives(*reader_);
        reader_.reset();
        dir_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(toolFinished_) << "the build drew no art into " VELMORA_BUILT_ART_DIR;
        ASSERT_TRUE(opened_);
    }

    static QString Art(const QString& name) { return dir_->path() + "/GameArt/" + name; }
    static const QImage& Picture(const QString& name) { return pictures_->at(name); }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline std::unique_ptr<PackReader> reader_;
    static inline std::unique_ptr<std::map<QString, QImage>> pictures_;
    static inline bool toolFinished_ = false;
    static inline bool opened_ = false;
};

TEST_F(SkinArtTest, PackFindsAndDecodesEveryName) {
    const QStringList names = SkinFileNames();
    ASSERT_EQ(names.size(), 136);
    for (const QString& name : names) {
        EXPECT_TRUE(FindPackEntry(*reader_, name.toUtf8()).has_value()) << qPrintable(name);
        EXPECT_FALSE(Picture(name).isNull()) << qPrintable(name);
    }
    // Lookup ignores letter case, as the loader's does.
    EXPECT_TRUE(FindPackEntry(*reader_, "BACK.PNG").has_value());
}

// The double-size skin is the same skin drawn at twice the size: every picture with twice the
// pixels on each side, and, taken down to the plain size again, close to the plain picture.
TEST_F(SkinArtTest, DoubleSizeArchiveHoldsEveryPictureAtTwiceTheSizeLookingTheSame) {
    PackReader doubled;
    doubled.installDirectory = reader_->installDirectory;
    ASSERT_EQ(OpenPackArchive(doubled, "GameArt", "Game@2x.Pak"), PackOpenResult::Opened);
    for (const QString& name : SkinFileNames()) {
        const QImage& plain = Picture(name);
        const Image image = DecodePackImage(doubled, name.toUtf8(), {});
        ASSERT_TRUE(image.HasPicture()) << qPrintable(name);
        const QImage& twice = image.Picture();
        // The stored extra column stays one column: 2w + 1 stored, 2w read.
        EXPECT_EQ(twice.size(), plain.size() * 2) << qPrintable(name);
        const QImage reduced =
            twice.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect all = plain.rect();
        EXPECT_NEAR(MeanLuminance(reduced, all), MeanLuminance(plain, all), 0.02)
            << qPrintable(name);
    }
    ClosePackArchives(doubled);
    QImage splash;
    ASSERT_TRUE(splash.load(Art("SplashScreen@2x.jpg"), "JPEG"));
    EXPECT_EQ(splash.size(), QSize(1600, 1200));
    // The wait cursor too: frames and hotspot of twice the size, as the program reads them.
    const std::optional<platform::AniCursor> plainCursor =
        platform::ReadAniCursor(ReadAll(Art("wait3d.ani")));
    const std::optional<platform::AniCursor> cursor =
        platform::ReadAniCursor(ReadAll(Art("wait3d@2x.ani")));
    ASSERT_TRUE(plainCursor && cursor);
    ASSERT_EQ(cursor->frames.size(), plainCursor->frames.size());
    EXPECT_EQ(cursor->frames.front().image.size(), plainCursor->frames.front().image.size() * 2);
    EXPECT_EQ(cursor->frames.front().hotspot, plainCursor->frames.front().hotspot * 2);
}

TEST_F(SkinArtTest, BackgroundsShowTheirWindowsSizeAfterTheDroppedColumn) {
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"main_bg.png", 800, 600},        {"FramePhoto_bg.png", 800, 600},
        {"view_frames_bg.png", 800, 600}, {"view_projects_bg.png", 800, 600},
        {"options_bg.png", 800, 600},     {"pop_font_bg.png", 412, 413},
        {"loading.png", 224, 140},        {"delete.png", 224, 140},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture(c.name).size(), QSize(c.width, c.height)) << c.name;
    }
}

TEST_F(SkinArtTest, ButtonPicturesCoverTheirAreasFromTheirPosition) {
    for (const ScreenButton& b : DrawnButtons()) {
        SCOPED_TRACE(qPrintable(b.normal));
        const QImage& normal = Picture(b.normal);
        const QImage& over = Picture(b.over);
        EXPECT_EQ(normal.size(), over.size());
        // As read from the pak: drawn at (x, y), the picture must reach the right and bottom
        // edges of its area. An area starting left of the position (Exit, step 2) cannot be
        // covered there; the picture starts at the position.
        EXPECT_GE(b.x + normal.width() - 1, b.right);
        EXPECT_GE(b.y + normal.height() - 1, b.bottom);
    }
}

TEST_F(SkinArtTest, VisiblePlatesLieWhereTheButtonsAnswer) {
    // A plate never shows where a click would do nothing, on any screen that draws it.
    for (const ScreenButton& b : DrawnButtons()) {
        SCOPED_TRACE(qPrintable(b.normal + " on " + b.background));
        const QRect plate = PlateRect(b.name);
        ASSERT_FALSE(plate.isEmpty());
        EXPECT_GT(plate.left(), b.left);
        EXPECT_GT(plate.top(), b.top);
        EXPECT_LT(plate.right(), b.right);
        EXPECT_LT(plate.bottom(), b.bottom);
        EXPECT_GE(plate.left(), b.x);
        EXPECT_GE(plate.top(), b.y);
    }
}

TEST_F(SkinArtTest, ButtonPicturesContinueTheBackgroundBeneathThem) {
    // Pictures are cut from their screen's background, so the edges match it exactly and a
    // pressed or lit picture leaves no trace when the normal one is drawn back. The Back pair
    // must fit all four screens that draw it.
    for (const ScreenButton& b : DrawnButtons()) {
        SCOPED_TRACE(qPrintable(b.normal + " on " + b.background));
        const QImage& background = Picture(b.background);
        for (const QString& name : {b.normal, b.over}) {
            const QImage& picture = Picture(name);
            for (int x = 0; x < picture.width() && b.x + x < background.width(); ++x)
                ASSERT_EQ(picture.pixel(x, 0), background.pixel(b.x + x, b.y))
                    << qPrintable(name) << " x " << x;
            for (int y = 0; y < picture.height(); ++y)
                ASSERT_EQ(picture.pixel(0, y), background.pixel(b.x, b.y + y))
                    << qPrintable(name) << " y " << y;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    ASSERT_EQ(qAlpha(picture.pixel(x, y)), 255) << qPrintable(name) << " is opaque";
        }
    }
}

TEST_F(SkinArtTest, OverPicturesReadAsPressedOrLit) {
    // Compare the plate's own fill, just inside its left edge, halfway down.
    for (const ScreenButton& b : DrawnButtons()) {
        SCOPED_TRACE(qPrintable(b.over));
        const QRect plate = PlateRect(b.name).translated(-b.x, -b.y);
        const QRect fill(plate.left() + 3, plate.top() + plate.height() / 3, 2, plate.height() / 3);
        const double before = MedianLuminance(Picture(b.normal), fill);
        const double after = MedianLuminance(Picture(b.over), fill);
        if (b.lit) {
            EXPECT_GT(after, before * 2.0) << "a lit choice glows";
        } else {
            EXPECT_LT(after, before * 0.8) << "a pressed button sinks into shadow";
        }
    }
}

TEST_F(SkinArtTest, OverlaysStayReadableAtReducedOpacity) {
    for (const char* name : {"loading.png", "delete.png"}) {
        SCOPED_TRACE(name);
        const QImage& overlay = Picture(name);
        ASSERT_TRUE(overlay.hasAlphaChannel());
        // The card is nearly opaque, so at 65 % its sign outweighs the picture beneath.
        const QPoint centre(overlay.width() / 2, overlay.height() / 2 + 30);
        EXPECT_GE(qAlpha(overlay.pixel(centre)), 220);
        // Corners are clear, so the card reads as a card over the cell.
        EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 0);
    }
}

TEST_F(SkinArtTest, BrowserCellsHaveDarkWellsAndLightCaptionPlates) {
    // Thumbnails and project images are drawn into the dark wells of the cell pictures; frame
    // names are written in black on the plate, which must give 4.5:1 against black. Around
    // them the pictures are clear, so the screen's wood shows.
    const QImage& frameCell = Picture(kFrameCellPicture);
    const QImage& projectCell = Picture(kProjectCellPicture);
    const QPoint thumbnail = -kFrameCellOffset;
    EXPECT_LT(MeanLuminance(frameCell, QRect(thumbnail, QSize(192, 128)).adjusted(4, 4, -4, -4)),
              0.02);
    EXPECT_LT(MeanLuminance(projectCell,
                            QRect(-kProjectCellOffset, kProjectCellBox).adjusted(4, 4, -4, -4)),
              0.02);
    const QRect textBand =
        QRect(thumbnail + QPoint(-22, 141), QSize(234, 24)).adjusted(20, 4, -20, -4);
    for (int x = textBand.left(); x <= textBand.right(); x += 3)
        for (int y = textBand.top(); y <= textBand.bottom(); ++y)
            ASSERT_GE((Luminance(frameCell.pixel(x, y)) + 0.05) / 0.05, kMinContrast)
                << x << "," << y;
    EXPECT_EQ(qAlpha(frameCell.pixel(frameCell.width() - 1, 0)), 0);
    EXPECT_EQ(qAlpha(frameCell.pixel(0, frameCell.height() - 1)), 0);
    EXPECT_EQ(qAlpha(projectCell.pixel(0, 0)), 0);
    // The background holds no cells of its own: where a plate would be, the wood is bare.
    EXPECT_LT(MeanLuminance(Picture("view_frames_bg.png"), QRect(46, 270, 194, 16)), 0.05);
}

// Pixels light enough to be caption text on the dark wood.
int TextPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Luminance(image.pixel(x, y)) > 0.3) ++count;
    return count;
}

TEST_F(SkinArtTest, OptionsBackgroundCarriesTheScreensLabels) {
    // The program draws no text on this screen: the background names every row, the choices
    // that have only icons, and the four print-calibration fields, each captioned straight
    // above its box in the band of their own.
    const QImage& options = Picture("options_bg.png");
    const struct {
        const char* what;
        QRect area;
    } labels[] = {
        {"JPEG quality row", {40, 106, 260, 40}},
        {"grow step row", {40, 196, 260, 40}},
        {"rotation step row", {40, 285, 260, 40}},
        {"screen mode row", {40, 386, 230, 40}},
        {"full screen", {324, 396, 84, 24}},
        {"windowed", {456, 396, 84, 24}},
        {"default photo folder", {560, 412, 156, 20}},
        {"web row", {40, 477, 38, 33}},
        {"print calibration", {52, 530, 150, 24}},
        {"picture size row", {640, 196, 156, 40}},
        {"100 ppi", {646, 290, 70, 16}},
        {"300 ppi", {718, 290, 70, 16}},
    };
    for (const auto& label : labels) EXPECT_GT(TextPixels(options, label.area), 40) << label.what;
    for (const QRect& field : kCalibrationFields) {
        // The caption over the field, within its width, and the field's plain socket.
        const QRect caption(field.center().x() - 40, kCalibrationCaptionTop, 80, 18);
        EXPECT_GT(TextPixels(options, caption), 40) << field.x();
        EXPECT_EQ(TextPixels(options, field), 0) << field.x();
        EXPECT_TRUE(kCalibrationBand.contains(caption) && kCalibrationBand.contains(field));
    }
}

TEST_F(SkinArtTest, FramingCanvasRegionIsCalm) {
    // The canvas (at most 500 x 400 at 164, 82) sits on an even well: no texture, no text.
    const QImage& framing = Picture("FramePhoto_bg.png");
    const QRect canvas(168, 86, 492, 392);
    double lo = 1, hi = 0;
    for (int y = canvas.top(); y <= canvas.bottom(); y += 2)
        for (int x = canvas.left(); x <= canvas.right(); x += 2) {
            const double l = Luminance(framing.pixel(x, y));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    EXPECT_LT(hi - lo, 0.01);
}

TEST_F(SkinArtTest, SplashIsFullSizeWithALightVersionCorner) {
    QImage splash;
    ASSERT_TRUE(splash.load(Art("SplashScreen.jpg"), "JPEG"));
    EXPECT_EQ(splash.size(), QSize(800, 600));
    // "Version 2.15" is written there in black.
    const QRect corner(680, 574, 120, 24);
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            ASSERT_GE((Luminance(splash.pixel(x, y)) + 0.05) / 0.05, kMinContrast) << x << "," << y;
}

TEST_F(SkinArtTest, ClickIsAShortSoftMonoWave) {
    const QByteArray wave = ReadAll(Art("click.wav"));
    ASSERT_GE(wave.size(), 44);
    EXPECT_EQ(wave.mid(0, 4), "RIFF");
    EXPECT_EQ(U32(wave, 4), static_cast<uint32_t>(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wave, 16), 16u);
    EXPECT_EQ(U16(wave, 20), 1);  // PCM
    EXPECT_EQ(U16(wave, 22), 1);  // mono
    EXPECT_EQ(U32(wave, 24), 44100u);
    EXPECT_EQ(U16(wave, 34), 16);
    EXPECT_EQ(wave.mid(36, 4), "data");
    const uint32_t bytes = U32(wave, 40);
    ASSERT_EQ(bytes + 44, static_cast<uint32_t>(wave.size()));
    const uint32_t samples = bytes / 2;
    EXPECT_GT(samples, 0u);
    EXPECT_LE(samples * 1000.0 / 44100.0, 60.0);
    int peak = 0;
    for (uint32_t i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(static_cast<int16_t>(U16(wave, 44 + 2 * i))));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 24000) << "soft, not a full-scale crack";
    EXPECT_LT(std::abs(static_cast<int16_t>(U16(wave, 44 + 2 * (samples - 1)))), 200)
        << "fades out";
}

// Walks the RIFF chunks of body[from, to) and returns (id, offset of data, size).
struct Chunk {
    QByteArray id;
    qsizetype data;
    uint32_t size;
};
std::vector<Chunk> Chunks(const QByteArray& b, qsizetype from, qsizetype to) {
    std::vector<Chunk> chunks;
    while (from + 8 <= to) {
        const uint32_t size = U32(b, from + 4);
        if (size > static_cast<uint64_t>(to - from - 8)) break;
        chunks.push_back({b.mid(from, 4), from + 8, size});
        from += 8 + size + (size % 2);
    }
    return chunks;
}

TEST_F(SkinArtTest, WaitCursorIsAnAnimatedCursorOfTurningFrames) {
    const QByteArray ani = ReadAll(Art("wait3d.ani"));
    ASSERT_GE(ani.size(), 12);
    ASSERT_EQ(ani.mid(0, 4), "RIFF");
    ASSERT_EQ(U32(ani, 4) + 8, static_cast<uint32_t>(ani.size()));
    ASSERT_EQ(ani.mid(8, 4), "ACON");
    uint32_t frameCount = 0;
    std::vector<QByteArray> icons;
    for (const Chunk& chunk : Chunks(ani, 12, ani.size())) {
        if (chunk.id == "anih") {
            ASSERT_EQ(chunk.size, 36u);
            frameCount = U32(ani, chunk.data + 4);
            EXPECT_EQ(U32(ani, chunk.data + 32) & 1u, 1u) << "frames are icon resources";
        } else if (chunk.id == "LIST" && ani.mid(chunk.data, 4) == "fram") {
            for (const Chunk& icon : Chunks(ani, chunk.data + 4, chunk.data + chunk.size)) {
                EXPECT_EQ(icon.id, "icon");
                icons.push_back(ani.mid(icon.data, icon.size));
            }
        }
    }
    EXPECT_GE(frameCount, 8u);
    ASSERT_EQ(icons.size(), frameCount);
    QImage previous;
    int changes = 0;
    for (const QByteArray& cur : icons) {
        ASSERT_GE(cur.size(), 22);
        EXPECT_EQ(U16(cur, 0), 0);
        EXPECT_EQ(U16(cur, 2), 2) << "a cursor, with a hotspot";
        EXPECT_EQ(U16(cur, 4), 1);
        EXPECT_EQ(static_cast<uint8_t>(cur[6]), 32);
        EXPECT_EQ(static_cast<uint8_t>(cur[7]), 32);
        EXPECT_LT(U16(cur, 10), 32);
        EXPECT_LT(U16(cur, 12), 32);
        EXPECT_LE(U32(cur, 14) + U32(cur, 18), static_cast<uint32_t>(cur.size()));
        const QImage frame = QImage::fromData(cur, "CUR");
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.size(), QSize(32, 32));
        if (!previous.isNull() && frame != previous) ++changes;
        previous = frame;
    }
    EXPECT_GE(changes, static_cast<int>(icons.size()) - 2) << "the frames animate";
}

TEST_F(SkinArtTest, SecondRunWritesTheSameBytes) {
    QTemporaryDir again;
    QString error;
    ASSERT_TRUE(WriteSkinArt(again.path(), &error)) << error.toStdString();
    for (const char* file : {"Game.Pak", "SplashScreen.jpg", "click.wav", "wait3d.ani"}) {
        const QByteArray first = ReadAll(Art(file));
        EXPECT_FALSE(first.isEmpty()) << file;
        EXPECT_EQ(first, ReadAll(again.path() + "/GameArt/" + file)) << file;
    }
}

TEST(SkinStyle, LabelsAndButtonsKeepTheirContrast) {
    QString error;
    ASSERT_TRUE(LoadStyleFonts(&error)) << error.toStdString();
    EXPECT_EQ(StyleFamily(), "Liberation Sans");
    EXPECT_GE(StyleFont(9).pixelSize(), kMinLabelPixels);
    for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Lit}) {
        const PlateTones tones = ButtonTones(look);
        EXPECT_GE(ContrastRatio(tones.ink, tones.top), kMinContrast);
        EXPECT_GE(ContrastRatio(tones.ink, tones.bottom), kMinContrast);
    }
    // The inks used for captions on the studio's dark surfaces.
    for (Tone ink : {Tone::Cream, Tone::CreamDim, Tone::Brass, Tone::BrassLight})
        for (Tone surface : {Tone::WalnutDeep, Tone::Walnut, Tone::Charcoal, Tone::Well})
            EXPECT_GE(ContrastRatio(ToneColour(ink), ToneColour(surface)), kMinContrast);
    EXPECT_GE(ContrastRatio(ToneColour(Tone::Cream), ToneColour(Tone::Alert)), kMinContrast);
    EXPECT_EQ(LabelInkFor(Tone::Paper), Tone::Ink);
    EXPECT_EQ(LabelInkFor(Tone::WalnutDeep), Tone::Cream);
}

}  // namespace
}  // namespace velmora::art
