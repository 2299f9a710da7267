#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tessaly::test {

// Finds the one control of type T whose accessible name is the text a user
// sees next to it, the way a screen reader or an automated user finds it.
// Fails the test when there is none or more than one.
template <class T>
T* ByLabel(QWidget* root, const QString& label)
{
    T* found = nullptr;
    int count = 0;
    for (T* w : root->findChildren<T*>())
        if (w->accessibleName() == label) {
            found = w;
            ++count;
        }
    EXPECT_EQ(count, 1) << "controls named \"" << label.toStdString() << "\"";
    return found;
}

} // namespace tessaly::test
