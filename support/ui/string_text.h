#pragma once

#include <QString>

namespace tessaly {

// A numbered string as the user sees it: the installed language pack's text
// when there is one, else the English text.
QString StringText(int id);

} // namespace tessaly
