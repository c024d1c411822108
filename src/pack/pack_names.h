#pragma once
// Name comparison of the pack reader: ASCII letters without regard to case, other bytes as
// unsigned values, a name ending at its first NUL.
#include <QByteArrayView>

namespace velmora {

// The view up to the first NUL byte.
QByteArrayView UpToNul(QByteArrayView name);
// <0, 0, >0 like a case-insensitive strcmp of the two names.
int ComparePackNames(QByteArrayView a, QByteArrayView b);

}  // namespace velmora
