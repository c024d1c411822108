// Review sheets of the skin: every picture with its name, and each screen mocked up as the
// program will show it (pictures as read from the pak, so one column narrower).
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <map>

#include "button_art.h"
#include "frame_packs.h"
#include "frame_render.h"
#include "sample_photo.h"
#include "skin_art.h"
#include "skin_cursor.h"
#include "skin_pictures.h"
#include "skin_splash.h"
#include "style.h"

namespace velmora::art {

namespace {

using PictureMap = std::map<QString, QImage>;

// Gives the middle part of a sheet's file name, as in skin_main_menu_over.png. The switch has no
// default, so compilers that check switches can point out an enumerator left out here; the last
// return serves values outside the enumeration.
QString ScreenFileName(SkinScreen screen) {
    switch (screen) {
        case SkinScreen::MainMenu:
            return "main_menu";
        case SkinScreen::Framing:
            return "framing";
        case SkinScreen::FrameBrowser:
            return "frame_browser";
        case SkinScreen::ProjectBrowser:
            return "project_browser";
        case SkinScreen::Options:
            return "options";
        case SkinScreen::TextEditor:
            return "text_editor";
    }
    return "screen";
}

void DrawName(QPainter& p, const QRectF& box, const QString& name) {
    p.setFont(StyleFont(13));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, name);
}

// All pictures, flowed into rows on a mid grey (to judge transparency), names under them;
// pictures wider than the column are halved.
QImage ContactSheet(const std::vector<SkinPicture>& pictures) {
    const int sheetWidth = 1700;
    const int gap = 14;
    // Placement comes first and painting second, because the sheet's height is known only once the
    // last row is filled. `picture` points into the caller's vector, which must stay unchanged
    // until the painting is done.
    struct Placed {
        QRect box;
        const SkinPicture* picture;
        double scale;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const SkinPicture& picture : pictures) {
        // An 801 x 600 picture is halved to 400 x 300, the half pixel cut off, and its box becomes
        // 400 x 318 with the 18 for the name. The least width of 150 gives small buttons room for
        // their names.
        const double scale = picture.image.width() > 500 ? 0.5 : 1.0;
        const QSize size(std::max(150, static_cast<int>(picture.image.width() * scale)),
                         static_cast<int>(picture.image.height() * scale) + 18);
        // With boxes 400 wide, x runs 14, 428, 842, 1256; a fifth would start at 1670 and pass
        // 1700, so it opens a new row below the tallest box of the finished one.
        if (x + size.width() > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({QRect(QPoint(x, y), size), &picture, scale});
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row is not closed by a wrap, so its height is added here; an empty list still gives
    // a sheet 28 high.
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(150, 150, 150));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Placed& item : placed) {
        const QImage& image = item.picture->image;
        p.drawImage(QRectF(item.box.topLeft(), QSizeF(image.size()) * item.scale), image);
        // QRect::bottom() is the last row inside the box, so bottom - 16 lies 1 below the
        // picture's end. The size written is the stored one, extra column included and not halved.
        // The numbers are filled in before the name is joined on, so a % in a name is left alone.
        DrawName(p, QRectF(item.box.left(), item.box.bottom() - 16, item.box.width() + 40, 18),
                 item.picture->name + QString(" %1x%2").arg(image.width()).arg(image.height()));
    }
    return sheet;
}

// Normal and Over choose which picture the buttons show; Hits shows the normal ones with the press
// areas outlined on top.
enum class MockLook { Normal, Over, Hits };

// Paints one screen from its stored pictures, with all drawn buttons in the same state. A picture
// missing from the map makes at() throw, so the map must hold the background and whatever the
// chosen look needs.
QImage Mockup(const ScreenLayout& layout, const PictureMap& pictures, MockLook look) {
    QImage screen(layout.size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    p.drawImage(0, 0, AsReadFromPak(pictures.at(layout.background)));
    for (const ButtonLayout& button : layout.buttons) {
        if (!button.drawn) continue;
        const QString name =
            look == MockLook::Over ? PressedPicture(button) : NormalPicture(button);
        p.drawImage(button.position, AsReadFromPak(pictures.at(name)));
    }
    if (look == MockLook::Hits) {
        p.setPen(QPen(QColor(255, 0, 255), 1.0));
        p.setBrush(Qt::NoBrush);
        // A second pass, so that no button picture can cover an outline.
        for (const ButtonLayout& button : layout.buttons) {
            if (!button.drawn) continue;
            const HitRect& a = button.press;
            p.drawRect(QRect(QPoint(a.left, a.top), QPoint(a.right, a.bottom)));
        }
    }
    return screen;
}

// A stand-in picture for the mock-ups: a soft diagonal gradient with a darker border.
QImage Sample(QSize size, int hue) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv(hue, 90, 200));
    g.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 140, 120));
    p.fillRect(image.rect(), g);
    // A 6-wide pen reaches 3 to either side of its line, so a rectangle 3 in from the edge keeps
    // the whole border inside the picture.
    p.setPen(QPen(QColor(60, 40, 20), 6));
    p.drawRect(image.rect().adjusted(3, 3, -3, -3));
    return image;
}

// A default frame's thumbnail as the browser shows it with a photo loaded: the 6X4 picture
// scaled to 192 x 128, the sample photo behind it covering its opening, centred.
QImage ThumbnailWithSamplePhoto(const QString& fileName) {
    const QSize frameSize(600, 400);
    const QSize thumbnailSize(192, 128);
    QImage thumbnail(thumbnailSize, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    for (const FramePackDesign& pack : DefaultFramePacks()) {
        for (const FrameDesign& design : pack.frames) {
            if (design.fileName != fileName) continue;
            // Both sizes are 3:2, so one factor, 192 / 600 = 0.32, serves width and height; a
            // change to either size has to keep that.
            const double scale = double(thumbnailSize.width()) / frameSize.width();
            const QRect frameOpening = FrameOpening(design, frameSize.width(), frameSize.height());
            const QRectF opening(QPointF(frameOpening.topLeft()) * scale,
                                 QSizeF(frameOpening.size()) * scale);
            // The sample photo is 3:2; its box covers the opening.
            const double cover = std::max(opening.width() / 3.0, opening.height() / 2.0);
            // For an opening of 150 x 80, cover is the larger of 50 and 40, which gives a box of
            // 152 x 102: the width is met, the height overshoots, and the 2 extra leave a pixel to
            // spare on each side.
            const QSizeF box(3.0 * cover + 2, 2.0 * cover + 2);
            QPainter p(&thumbnail);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The photo goes down first, as the frame painted next has to lie over what spills
            // past the opening.
            PaintSamplePhoto(
                p, QRectF(opening.center() - QPointF(box.width(), box.height()) / 2, box));
            p.drawImage(QPoint(0, 0), RenderFrame(design, frameSize.width(), frameSize.height())
                                          .scaled(thumbnailSize, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
            return thumbnail;
        }
    }
    // No default frame has this file name, so the thumbnail stays fully transparent.
    return thumbnail;
}

// Centres the caption both ways in the nameplate's box. Like the other text helpers it leaves its
// font and pen set on the painter, so each of them sets both afresh.
void BlackCaption(QPainter& p, const QRectF& box, const QString& text) {
    QFont font(StyleFamily());
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

// A project's caption under its cell, as the browser writes it.
void CreamCaption(QPainter& p, const QRectF& box, const QString& text) {
    QFont font(StyleFamily());
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(ToneColour(Tone::Cream));
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

void WhiteField(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align) {
    p.fillRect(box, Qt::white);
    p.setPen(QColor(120, 120, 120));
    // A 1-wide outline covers one pixel more than the rectangle's size, so the box is shortened by
    // 1 to keep the line on the white.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font(StyleFamily());
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box.adjusted(4, 2, -4, -2), align, text);
}

// The screen as a user will see it in use: the current choices lit, sample pictures,
// captions and fields where the program puts them. The frame browser shows a pack of four
// frames (one page, so no page arrows), the project browser the first of two pages, or with
// `empty` no project at all.
QImage LiveMockup(const ScreenLayout& layout, const PictureMap& pictures, bool empty = false) {
    QImage screen(layout.size, QImage::Format_RGB32);
    QPainter p(&screen);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, AsReadFromPak(pictures.at(layout.background)));
    // Buttons are matched by name alone, so one list serves all the screens; a name that a screen
    // lacks has no effect there.
    const QStringList lit = {"10x8", "100", "shrink_1", "rotation_3", "windowed", "bold"};
    // The first page has no previous one, so that arrow is left out in both cases; the next arrow
    // goes when there are no projects.
    const QStringList absent = {"view_frames_prev", "view_frames_next", "view_projects_prev",
                                empty ? "view_projects_next" : ""};
    for (const ButtonLayout& button : layout.buttons) {
        if (!button.drawn || absent.contains(button.name)) continue;
        const bool on = lit.contains(button.name);
        p.drawImage(button.position, AsReadFromPak(pictures.at(on ? PressedPicture(button)
                                                                  : NormalPicture(button))));
    }
    switch (layout.screen) {
        case SkinScreen::MainMenu:
            p.drawImage(QRect(118, 224, 270, 216), Sample(QSize(270, 216), 30));
            break;
        case SkinScreen::Framing:
            p.drawImage(QPoint(164, 82), Sample(QSize(500, 400), 200));
            break;
        case SkinScreen::FrameBrowser: {
            const QPoint thumbs[6] = {{48, 125}, {308, 125}, {572, 125},
                                      {48, 305}, {308, 305}, {573, 305}};
            // The first frames of a default pack in the browser's order, a photo loaded; the
            // captions are the frames' display names, on the cell pictures' plates.
            const struct {
                const char* file;
                const char* caption;
            } frames[4] = {{"antique_bronze.png", "Antique Bronze"},
                           {"baroque_gilt.png", "Baroque Gilt"},
                           {"brushed_silver.png", "Brushed Silver"},
                           {"champagne_silver.png", "Champagne Silver"}};
            const QImage cell = AsReadFromPak(pictures.at(kFrameCellPicture));
            for (int k = 0; k < 4; ++k) {
                // Cell, thumbnail and caption go down in that order: the cell's well would
                // otherwise cover the thumbnail, and its plate the caption. kFrameCellOffset
                // places the cell picture so that its well surrounds the thumbnail at thumbs[k].
                p.drawImage(thumbs[k] + kFrameCellOffset, cell);
                p.drawImage(thumbs[k], ThumbnailWithSamplePhoto(frames[k].file));
                BlackCaption(p, QRectF(thumbs[k] + QPoint(-22, 141), QSizeF(234, 24)),
                             frames[k].caption);
            }
            // Opacity holds for whatever is painted later, so the overlay comes last. It lands on
            // the second cell, whose thumbnail starts at (308, 125).
            p.setOpacity(0.65);
            p.drawImage(QPoint(293, 121), AsReadFromPak(pictures.at(kLoadingPicture)));
            break;
        }
        case SkinScreen::ProjectBrowser: {
            const QPoint boxes[6] = {{32, 122}, {292, 122}, {558, 122},
                                     {32, 302}, {292, 302}, {558, 302}};
            const QSize sizes[6] = {{160, 128}, {196, 130}, {97, 122},
                                    {81, 122},  {196, 130}, {160, 128}};
            const char* captions[6] = {"10 x 8 \u00b7 21 Dec 2026", "6 x 4 \u00b7 19 Dec 2026",
                                       "4 x 6 \u00b7 2 Dec 2026",   "8 x 10 \u00b7 30 Nov 2026",
                                       "6 x 4 \u00b7 14 Nov 2026",  "10 x 8 \u00b7 1 Nov 2026"};
            // Leaves before the cells and the overlay are painted, so the sentence stands alone
            // over the background and its buttons.
            if (empty) {
                CreamCaption(p, QRectF(40, 266, 720, 24),
                             "No projects yet: frame a photo and it is kept here");
                break;
            }
            const QImage cell = AsReadFromPak(pictures.at(kProjectCellPicture));
            for (int k = 0; k < 6; ++k) {
                p.drawImage(boxes[k] + kProjectCellOffset, cell);
                // Centres each picture in a 220 x 132 box: 160 x 128 is shifted by (30, 2) and 97
                // x 122 by (61, 5), halves cut off.
                p.drawImage(
                    boxes[k] + QPoint((220 - sizes[k].width()) / 2, (132 - sizes[k].height()) / 2),
                    Sample(sizes[k], 40 * k));
                CreamCaption(p, QRectF(boxes[k] + QPoint(0, 140), QSizeF(220, 20)), captions[k]);
            }
            p.setOpacity(0.65);
            p.drawImage(QPoint(557, 302), AsReadFromPak(pictures.at(kDeletePicture)));
            break;
        }
        case SkinScreen::Options: {
            const char* values[4] = {"0", "0", "100", "100"};
            for (int i = 0; i < 4; ++i)
                WhiteField(p, kCalibrationFields[i], values[i], Qt::AlignCenter);
            break;
        }
        case SkinScreen::TextEditor:
            WhiteField(p, QRect(30, 72, 251, 128), "Happy birthday,\nGrandma!",
                       Qt::AlignLeft | Qt::AlignTop);
            WhiteField(
                p, QRect(24, 252, 190, 148),
                "DejaVu Sans\nDejaVu Serif\nLiberation Mono\nLiberation Sans\nLiberation Serif",
                Qt::AlignLeft | Qt::AlignTop);
            break;
    }
    return screen;
}

// The splash with the program's version line as it will be written over it.
QImage SplashMockup() {
    // Drawn at scale 1, since kSplashVersionBox is given in shown pixels.
    QImage splash = DrawSplash();
    QPainter p(&splash);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(StyleFamily());
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(kSplashVersionBox), Qt::AlignHCenter | Qt::AlignTop,
               "Version " VELMORA_VERSION);
    return splash;
}

// The wait cursor's frames at four times their size, on light and on dark ground.
QImage CursorSheet() {
    const std::vector<QImage> frames = DrawCursorFrames();
    // Leaves a margin of 4 on each side of an enlarged frame, so the cell - 8 used below is again
    // kCursorSide * 4. Without a smoothing hint QPainter does not blend while enlarging, which
    // keeps the cursor's single pixels visible.
    const int cell = kCursorSide * 4 + 8;
    QImage sheet(cell * static_cast<int>(frames.size()), cell * 2, QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter p(&sheet);
    p.fillRect(QRect(0, cell, sheet.width(), cell), QColor(40, 40, 40));
    for (size_t i = 0; i < frames.size(); ++i)
        for (int row = 0; row < 2; ++row)
            p.drawImage(QRect(static_cast<int>(i) * cell + 4, row * cell + 4, cell - 8, cell - 8),
                        frames[i]);
    return sheet;
}

// Writes PNG whatever the path ends in. The message is set only if the caller passed a pointer;
// the result is false on failure either way.
bool Save(const QImage& image, const QString& path, QString* error) {
    if (image.save(path, "png")) return true;
    if (error) *error = "cannot write " + path;
    return false;
}

}  // namespace

// Draws the whole skin once, then writes the contact sheet, the splash, the cursor sheet and the
// mock-ups of each screen. It stops at the first failure and leaves sheets already written in
// place. Fonts are loaded before anything is drawn, as DrawSkinPictures needs them.
bool WriteSkinSheets(const QString& sheetDir, QString* error) {
    if (!LoadStyleFonts(error)) return false;
    if (!QDir().mkpath(sheetDir)) {
        if (error) *error = "cannot create " + sheetDir;
        return false;
    }
    const std::vector<SkinPicture> pictures = DrawSkinPictures();
    PictureMap byName;
    // The vector keeps the load order for the contact sheet, while the map finds pictures by name
    // for the mock-ups. QImage copies share their pixels, so this costs little.
    for (const SkinPicture& picture : pictures) byName[picture.name] = picture.image;
    if (!Save(ContactSheet(pictures), sheetDir + "/skin_pictures.png", error)) return false;
    if (!Save(SplashMockup(), sheetDir + "/skin_splash.png", error)) return false;
    if (!Save(CursorSheet(), sheetDir + "/skin_cursor.png", error)) return false;
    for (const ScreenLayout& layout : ScreenLayouts()) {
        const QString base = sheetDir + "/skin_" + ScreenFileName(layout.screen);
        if (!Save(Mockup(layout, byName, MockLook::Normal), base + ".png", error) ||
            !Save(Mockup(layout, byName, MockLook::Over), base + "_over.png", error) ||
            !Save(Mockup(layout, byName, MockLook::Hits), base + "_hits.png", error) ||
            !Save(LiveMockup(layout, byName), base + "_live.png", error))
            return false;
        // The project browser alone has an empty state to show, so it gets five sheets and the
        // other screens four.
        if (layout.screen == SkinScreen::ProjectBrowser &&
            !Save(LiveMockup(layout, byName, true), base + "_empty_live.png", error))
            return false;
    }
    return true;
}

}  // namespace velmora::art
