/*
 * Turns the argument list of the frame command into a FrameRequest. One pass over the list
 * separates photos from options, and each option's value is converted by a small parser that
 * returns nothing for bad input. The first bad option ends the pass with a reason in *error. Rules
 * that depend on several arguments are checked after the pass, so photos and options may come in
 * any order.
 */
#include "cli/frame_arguments.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "imaging/image.h"
#include "platform/settings.h"
#include "workspace/print_size.h"

namespace velmora::cli {

namespace {

// Case does not matter: 8x10 and 8X10 give the same code.
std::optional<int32_t> PrintSizeNamed(const QString& name) {
    for (const PrintSizeInfo& format : PrintSizes()) {
        if (name.compare(QLatin1String(format.name), Qt::CaseInsensitive) == 0) return format.code;
    }
    return std::nullopt;
}

// The pattern comes first because QColor also takes names such as "red" and short forms such as
// #F00. The result has red in the low byte: #FF8000 becomes 0x0080FF.
std::optional<uint32_t> ColourNamed(const QString& text) {
    static const QRegularExpression hex("^#[0-9A-Fa-f]{6}$");
    if (!hex.match(text).hasMatch()) return std::nullopt;
    return ColourRefFromColour(QColor(text));
}

std::optional<double> FiniteNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Spaces around either number are allowed: "10, -20" gives (10, -20). "5," and "1,2,3" are
// refused.
std::optional<QPoint> PointNamed(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 2) return std::nullopt;
    bool okX = false;
    bool okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    if (!okX || !okY) return std::nullopt;
    return QPoint(x, y);
}

// Reads one option's value into the request; false with the reason when it is not one.
bool TakeOption(const QString& name, const QString& value, FrameRequest& request, QString* error) {
    // Returns false so that a branch can set the reason and leave in one statement, as in: --zoom
    // takes a number above 0, not "0".
    auto refuse = [&](const QString& what) {
        *error = name + " takes " + what + ", not \"" + value + "\"";
        return false;
    };
    if (name == "--pack") {
        request.pack = value;
    } else if (name == "--frame") {
        request.frame = value;
    } else if (name == "--out") {
        request.outDir = value;
    } else if (name == "--format") {
        const std::optional<int32_t> code = PrintSizeNamed(value);
        if (!code) return refuse("8X10, 10X8, 4X6 or 6X4");
        request.printSize = *code;
    } else if (name == "--matte" || name == "--text-colour") {
        const std::optional<uint32_t> colour = ColourNamed(value);
        if (!colour) return refuse("a colour #RRGGBB");
        (name == "--matte" ? request.matteColour : request.textColour) = *colour;
    } else if (name == "--zoom") {
        const std::optional<double> zoom = FiniteNumber(value);
        if (!zoom || *zoom <= 0) return refuse("a number above 0");
        request.zoom = *zoom;
    } else if (name == "--rotate") {
        const std::optional<double> degrees = FiniteNumber(value);
        // The range is tested while the value is still a double, since converting one too large
        // for a float is undefined. 1e39 is refused here.
        if (!degrees || std::abs(*degrees) > std::numeric_limits<float>::max()) {
            return refuse("a number of degrees");
        }
        request.rotation = static_cast<float>(*degrees);
    } else if (name == "--offset" || name == "--text-at") {
        const std::optional<QPoint> point = PointNamed(value);
        if (!point) return refuse("X,Y in canvas pixels");
        if (name == "--offset") {
            request.offset = *point;
        } else {
            request.textAt = *point;
        }
    } else if (name == "--flip") {
        const QString axes = value.toLower();
        if (axes != "h" && axes != "v" && axes != "hv" && axes != "vh") return refuse("h, v or hv");
        // Both flags are set each time, so a later --flip replaces an earlier one: h and then v
        // leaves only the vertical flip.
        request.flipHorizontal = axes.contains('h');
        request.flipVertical = axes.contains('v');
    } else if (name == "--text") {
        request.text = value;
    } else if (name == "--font") {
        request.font = value;
    } else if (name == "--ppi") {
        const std::optional<int32_t> ppi = PictureResolutionNamed(value);
        if (!ppi) return refuse("100 or 300");
        request.ppi = *ppi;
    } else if (name == "--quality") {
        bool ok = false;
        const int quality = value.toInt(&ok);
        if (!ok || quality < 0 || quality > 100) return refuse("a number from 0 to 100");
        request.quality = quality;
    } else {
        *error = "unknown option " + name;
        return false;
    }
    return true;
}

}  // namespace

// The text must match exactly, so "0300" gives none. The render command reads its --ppi through
// this too.
std::optional<int32_t> PictureResolutionNamed(const QString& text) {
    if (text == "100") return platform::kScreenResolution;
    if (text == "300") return platform::kPrintResolution;
    return std::nullopt;
}

std::optional<FrameRequest> ParseFrameArguments(const QStringList& args, QString* error) {
    FrameRequest request;
    bool textOptions = false;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" counts as a photo, and so does everything after "--", which lets a photo's
        // name begin with a dash.
        if (optionsEnded || !arg.startsWith('-') || arg == "-") {
            request.photos.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like, so "--offset -10,5"
        // works. Advancing i keeps the value from being read again as a photo.
        if (!TakeOption(arg, args[++i], request, error)) return std::nullopt;
        // Only noted here, because --text may still follow.
        textOptions =
            textOptions || arg == "--font" || arg == "--text-colour" || arg == "--text-at";
    }
    // An empty pack, frame or folder counts as not given, while --text with an empty value does
    // count as given, since only its presence is tested.
    if (request.photos.isEmpty()) {
        *error = "no photo given";
    } else if (request.pack.isEmpty() || request.frame.isEmpty() || request.outDir.isEmpty()) {
        *error = "--pack, --frame and --out are needed";
    } else if (textOptions && !request.text) {
        *error = "--font, --text-colour and --text-at need --text";
    } else {
        return request;
    }
    return std::nullopt;
}

}  // namespace velmora::cli
