// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_translation.hpp"

#include <cmath>

#include <QDomDocument>
#include <QFile>
#include <QProcess>

namespace skerrow::test {

// Makes a test translation with longer texts out of a .ts file. writePseudoTranslation() loads the
// XML, replaces each message's translation with its source text passed through lengthened(), saves
// the result under the new language and has lrelease compile it. lengthened() gathers letters into
// a word and flushes it, with its extra letters, at anything that is not a letter and at the end
// of the text. Each failure returns at once with a message.
QString lengthened(const QString& text, double growth) {
    QString out;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty()) {
            // Rounding up makes even a short word grow: at 0.4, "Hi" gets one letter and becomes
            // "Hih", "Wind" gets two and becomes "Windwi".
            const auto extra =
                static_cast<qsizetype>(std::ceil(static_cast<double>(word.size()) * growth));
            out += word;
            for (qsizetype i = 0; i < extra; ++i) {
                out += word.at(i % word.size()).toLower();
            }
            word.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A place is copied whole, otherwise the n of %n would be taken as a word and lengthened.
        // A percent sign at the very end is plain text.
        if (c == QLatin1Char('%') && i + 1 < text.size() &&
            (text.at(i + 1).isDigit() || text.at(i + 1) == QLatin1Char('n'))) {
            flush();
            out += c;
            out += text.at(++i);
        } else if (c.isLetter()) {
            word += c;
        } else {
            flush();
            out += c;
        }
    }
    flush();
    return out;
}

QString writePseudoTranslation(const QString& sourceTs, const QString& directory,
                               const QString& language, double growth, const QString& lrelease) {
    QFile in(sourceTs);
    if (!in.open(QIODevice::ReadOnly)) {
        return QStringLiteral("cannot read ") + sourceTs;
    }
    QDomDocument document;
    if (!document.setContent(&in)) {
        return QStringLiteral("cannot parse ") + sourceTs;
    }
    // lrelease picks the plural rules by this attribute.
    document.documentElement().setAttribute(QStringLiteral("language"), language);
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        QDomElement message = messages.at(i).toElement();
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        QDomElement old = message.firstChildElement(QStringLiteral("translation"));
        // A new element carries none of the old one's attributes, such as an unfinished mark.
        QDomElement translation = document.createElement(QStringLiteral("translation"));
        const QString shown = lengthened(source, growth);
        if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
            // Both plural forms get the same text, so what is shown does not depend on the count.
            for (int form = 0; form < 2; ++form) {
                QDomElement numerus = document.createElement(QStringLiteral("numerusform"));
                numerus.appendChild(document.createTextNode(shown));
                translation.appendChild(numerus);
            }
        } else {
            translation.appendChild(document.createTextNode(shown));
        }
        message.replaceChild(translation, old);
    }
    const QString ts = directory + QStringLiteral("/skerrow_") + language + QStringLiteral(".ts");
    QFile out(ts);
    if (!out.open(QIODevice::WriteOnly) || out.write(document.toByteArray()) < 0) {
        return QStringLiteral("cannot write ") + ts;
    }
    // Closing flushes the text to disk before lrelease opens the file.
    out.close();
    QProcess release;
    release.start(lrelease,
                  {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                   directory + QStringLiteral("/skerrow_") + language + QStringLiteral(".qm")});
    // Waiting also fails when the program could not be started, so a wrong lrelease path ends here
    // too.
    if (!release.waitForFinished(60000) || release.exitStatus() != QProcess::NormalExit ||
        release.exitCode() != 0) {
        return QStringLiteral("lrelease failed: ") +
               QString::fromLocal8Bit(release.readAllStandardError());
    }
    return {};
}

}  // namespace skerrow::test
