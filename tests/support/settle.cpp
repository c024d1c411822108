/*
 * Drains the Qt event queue in five fixed rounds, so that events posted while one round runs are
 * delivered by the next, and work that keeps re-posting itself cannot hold a test forever.
 */
#include "support/settle.h"

#include <QCoreApplication>

namespace velmora::test {

void Settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace velmora::test
