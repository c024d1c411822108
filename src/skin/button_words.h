#pragma once
// What a screen reader says for each button of the layout table: the words on its plate, or
// for a button that shows only an icon, what the icon means.
#include <QString>

#include <string_view>

namespace velmora {

// The spoken name of the layout table's button of that name; the name itself for a button the
// table does not know.
QString ButtonWords(std::string_view name);

}  // namespace velmora
