// The skin load at the end of the splash, against what it must at least cost: decoding the
// same 124 PNG files from memory. Also start-up to the painted menu (splash wait set to 0) and
// a click without a sound server, which must cost next to nothing.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include "imaging/image.h"
#include "pack/pack_reader.h"
#include "platform/sound.h"
#include "screens/main_menu_screen.h"
#include "shell/app.h"
#include "shell/real_services.h"
#include "shell/window_set.h"
#include "skin/skin.h"
#include "skin/skin_paths.h"
#include "skin_layout/skin_layout.h"

namespace {

using namespace velmora;

QTemporaryDir* g_install = nullptr;  // a copy of the program folder's art

bool CopyFolder(const QString& from, const QString& to) {
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to)) return false;
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

QString InstallPath() {
    return g_install->path() + "/";
}

// The bytes of every table picture, read from the pak once.
std::vector<QByteArray> SkinBytes() {
    PackReader reader;
    reader.installDirectory = InstallPath();
    OpenPackArchive(reader, kSkinFolder, kSkinArchive);
    std::vector<QByteArray> all;
    const auto read = [&](const QByteArray& name) {
        const OpenedPackEntry entry = OpenPackEntry(reader, name);
        if (entry.slot == 0) return;
        QByteArray bytes(static_cast<qsizetype>(entry.size), '\0');
        ReadPackEntry(reader, bytes.data(), entry.size, entry.slot);
        ClosePackEntry(reader, entry.slot);
        all.push_back(bytes);
    };
    for (const SkinFile& file : SkinLoadOrder()) read(file.name.toUtf8());
    ClosePackArchives(reader);
    return all;
}

void LoadSkinThroughThePak(benchmark::State& state) {
    PackReader reader;
    reader.installDirectory = InstallPath();
    for (auto _ : state) {
        Skin skin;
        LoadSkin(skin, reader);
        if (!skin.Background(SkinScreen::MainMenu).HasPicture()) {
            state.SkipWithError("no main_bg.png in Game.Pak");
        }
        benchmark::DoNotOptimize(skin);
    }
}
BENCHMARK(LoadSkinThroughThePak)->Unit(benchmark::kMillisecond)->UseRealTime();

void DecodeSkinBytesFromMemory(benchmark::State& state) {
    const std::vector<QByteArray> bytes = SkinBytes();
    if (bytes.size() != 124) state.SkipWithError("Game.Pak lacks table pictures");
    for (auto _ : state) {
        for (const QByteArray& png : bytes) {
            Image image = DecodeImageBytes(png);
            benchmark::DoNotOptimize(image.Picture().constBits());
        }
    }
}
BENCHMARK(DecodeSkinBytesFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

// StartUp on a first start, the first paint, the skin and pack list, and the menu's paint.
void StartToMenuPainted(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir config;
        std::unique_ptr<App> app;
        app = StartUp({config.filePath("velmora/settings.ini"), g_install->path()},
                      RealServices(app));
        app->windows.mainMenu->SetSplashMilliseconds(0);
        while (app->windows.mainMenu->InSplash()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(StartToMenuPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

QByteArray ClickBytes() {
    QFile file(SkinFilePath(InstallPath(), kClickFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No sound server: the click must return at once (the button acts right after).
void ClickWithoutSoundServer(benchmark::State& state) {
    const QByteArray wave = ClickBytes();
    if (wave.isEmpty()) state.SkipWithError("no click.wav");
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", g_install->path().toUtf8());  // no pulse/native socket here
    for (auto _ : state) platform::PlayWaveSync(wave);
}
BENCHMARK(ClickWithoutSoundServer)->Unit(benchmark::kMicrosecond);

// A server named by PULSE_SERVER that is not there.
void ClickWithAMissingNamedServer(benchmark::State& state) {
    const QByteArray wave = ClickBytes();
    if (wave.isEmpty()) state.SkipWithError("no click.wav");
    qputenv("PULSE_SERVER", ("unix:" + g_install->path() + "/no-such-socket").toUtf8());
    for (auto _ : state) platform::PlayWaveSync(wave);
    qunsetenv("PULSE_SERVER");
}
BENCHMARK(ClickWithAMissingNamedServer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QTemporaryDir install;
    g_install = &install;
    const QString app = VELMORA_APP_DIR;
    for (const char* folder : {"GameArt", "6X4", "8X10", "10X8", "4X6"}) {
        if (!CopyFolder(app + "/" + folder, install.path() + "/" + folder)) {
            std::fprintf(stderr, "no %s in %s: build velmora_default_art first\n", folder,
                         qPrintable(app));
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
