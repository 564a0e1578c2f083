#include "ui/Localization.h"

#include "platform/UserDefaults.h"
#include "platform/uikit/ViewTag.h"
#include "ui/NumberText.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

const QString context = QStringLiteral("Localizable");
const QString baseTable = QStringLiteral("en");

// Loaded tables by name; a name without a table maps to nullptr so it is not tried
// again. Lookups may come from any thread.
QTranslator* table(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    QMutexLocker lock(&mutex);
    auto it = tables.constFind(name);
    if (it == tables.constEnd()) {
        auto translator = std::make_shared<QTranslator>();
        const QString path = QStringLiteral(":/i18n/%1.qm").arg(name);
        if (!QFile::exists(path) || !translator->load(path))
            translator.reset();
        it = tables.insert(name, translator);
    }
    return it.value().get();
}

QTranslator* currentTable()
{
    const QString full = L102Language::currentAppleLanguageFull();
    if (QTranslator* t = table(full))
        return t;
    if (QTranslator* t = table(L102Language::currentAppleLanguage()))
        return t;
    return table(baseTable);
}

Qt::Alignment horizontal(Qt::Alignment a)
{
    return a & Qt::AlignHorizontal_Mask;
}

Qt::Alignment withHorizontal(Qt::Alignment a, Qt::Alignment h)
{
    return (a & ~Qt::AlignHorizontal_Mask) | h;
}

// Only an absolute left (left to right) or right (right to left) counts as the reading
// side; the direction-following "leading" alignment is turned into it, as are
// justified text and the opposite side.
bool isReadingSide(Qt::Alignment h, bool rtl)
{
    return h == (Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
}

Qt::Alignment readingSide(bool rtl)
{
    return Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
}

class AlignmentFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutDirectionChange:
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                L102Localizer::alignLineEdit(field);
            else if (auto* label = qobject_cast<QLabel*>(watched))
                L102Localizer::alignLabel(label);
            else if (auto* box = qobject_cast<QTextEdit*>(watched))
                L102Localizer::alignTextBox(box->document(), box->layoutDirection());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
                L102Localizer::alignTextBox(plain->document(), plain->layoutDirection());
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

QString L(const QString& key)
{
    if (QTranslator* t = currentTable()) {
        const QString text = t->translate(context.toUtf8().constData(), key.toUtf8().constData());
        if (!text.isEmpty())
            return text;
    }
    return key;
}

QString Lplural(const QString& key, qint64 count)
{
    QString text;
    if (QTranslator* t = currentTable()) {
        // The table picks the form by its language's rules from an int; a count beyond
        // it takes the form of its last two digits, which every rule here depends on.
        const int n
            = count >= 0 && count <= INT_MAX ? int(count) : int(std::abs(count % 100) + 100);
        const QByteArray source = key.toUtf8();
        text = t->translate(context.toUtf8().constData(), source.constData(), nullptr, n);
        // An entry without forms has only its one text, which a count past the first
        // form does not reach.
        if (text.isEmpty())
            text = t->translate(context.toUtf8().constData(), source.constData());
    }
    if (text.isEmpty())
        return key;
    text.replace(QStringLiteral("%n"), NumberText::integer(count));
    return text;
}

QStringList L102Language::appleLanguages()
{
    const QStringList stored = UserDefaults::standard().stringList(defaultsKey);
    if (!stored.isEmpty() && stored.constFirst().size() >= 2)
        return stored;
    QStringList system = QLocale::system().uiLanguages();
    if (system.isEmpty() || system.constFirst().size() < 2)
        system = { QStringLiteral("en") };
    return system;
}

QString L102Language::currentAppleLanguageFull()
{
    return appleLanguages().constFirst();
}

QString L102Language::currentAppleLanguage()
{
    return currentAppleLanguageFull().left(2);
}

void L102Language::setAppleLanguage(const QString& code)
{
    const QString current = currentAppleLanguage();
    UserDefaults& defaults = UserDefaults::standard();
    defaults.set(defaultsKey, QJsonArray { code, current });
    defaults.synchronize();
}

void L102Localizer::installLanguageSwitch()
{
    static AlignmentFilter* filter = nullptr;
    applyLayoutDirection();
    if (filter || !qApp)
        return;
    filter = new AlignmentFilter(qApp);
    qApp->installEventFilter(filter);
}

void L102Localizer::applyLayoutDirection()
{
    if (qApp)
        QGuiApplication::setLayoutDirection(
            L102Language::isArabic() ? Qt::RightToLeft : Qt::LeftToRight);
}

void L102Localizer::alignLabel(QLabel* label)
{
    // A line edit's placeholder is drawn by the line edit itself, never by a QLabel,
    // so there is no placeholder label to skip here.
    // Mirroring labels follow their own rule.
    if (!label || viewTag(label) >= 1 || label->property("tavroMirroringLabel").toBool())
        return;
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment a = label->alignment();
    const Qt::Alignment h = horizontal(a);
    if (h.testFlag(Qt::AlignHCenter) || isReadingSide(h, rtl))
        return;
    label->setAlignment(withHorizontal(a, readingSide(rtl)));
}

void L102Localizer::alignTextBox(QTextDocument* document, Qt::LayoutDirection direction)
{
    if (!document)
        return;
    QTextOption option = document->defaultTextOption();
    const Qt::Alignment a = option.alignment();
    const Qt::Alignment h = horizontal(a);
    // A plain text box places its caret by the alignment, not by the direction alone.
    const Qt::Alignment side = h.testFlag(Qt::AlignHCenter) || h.testFlag(Qt::AlignJustify)
        ? h
        : readingSide(direction == Qt::RightToLeft);
    if (option.textDirection() == direction && h == side)
        return;
    option.setTextDirection(direction);
    option.setAlignment(withHorizontal(a, side));
    document->setDefaultTextOption(option);
}

void L102Localizer::alignLineEdit(QLineEdit* field)
{
    if (!field)
        return;
    const int tag = viewTag(field);
    const Qt::Alignment a = field->alignment();
    if (tag == 100) {
        const Qt::Alignment left = Qt::AlignAbsolute | Qt::AlignLeft;
        if (horizontal(a) != left)
            field->setAlignment(withHorizontal(a, left));
        return;
    }
    if (tag >= 1)
        return;
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment h = horizontal(a);
    if (h.testFlag(Qt::AlignHCenter) || isReadingSide(h, rtl))
        return;
    field->setAlignment(withHorizontal(a, readingSide(rtl)));
}
