#include "ui/Localization.h"

#include "platform/uikit/ViewTag.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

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
    // Each paragraph reads in its own direction, from its first strong letter, as a text
    // from outside comes; only its edge follows the box.
    if (option.textDirection() == Qt::LayoutDirectionAuto && h == side)
        return;
    option.setTextDirection(Qt::LayoutDirectionAuto);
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
