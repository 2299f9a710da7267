/*
 * Runs a numbered string's stored text through Qt translation in the StringTable context.
 */
#include "support/ui/string_text.h"

#include "support/string_table.h"

#include <QCoreApplication>

namespace tessaly {

QString StringText(int id)
{
    return QCoreApplication::translate("StringTable", LoadStringText(id));
}

} // namespace tessaly
