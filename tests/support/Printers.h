// How a failed test shows Qt's texts. It is precompiled into every test file, since all of them
// must print a type in the same way.

#ifndef ZEB_SUPPORT_PRINTERS_H
#define ZEB_SUPPORT_PRINTERS_H

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

QT_END_NAMESPACE

#endif
