// A program that saves project 7 of the install directory given as its argument over and over
// until it is killed, each save told apart by its photo position: x the round from 1, y the
// process id. It says "ready" once it has started. The killed-save test runs it.
#include <QGuiApplication>

#include <cstdio>

#include "projects/project_fixtures.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    velmora::test::ProjectWorldFixture fixture(QString::fromLocal8Bit(argv[1]));
    fixture.GivePhoto(velmora::test::QuarteredPhoto());
    fixture.projectNumber = {.value = 7, .own = true};
    std::printf("ready\n");
    std::fflush(stdout);
    fixture.creation.photoY = static_cast<int32_t>(QCoreApplication::applicationPid());
    for (int32_t round = 1;; ++round) {
        fixture.creation.photoX = round;
        fixture.creation.matteColour = round % 2 == 0 ? 0x000000FF : 0x0000FF00;
        fixture.Save();
    }
}
