#include "app/window/myradwidget.h"
#include "app/window/zapis_vidjetov.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QString picture_style(const QString &path)
{
    return QStringLiteral("* { background-image: url(:/images/") + path + QStringLiteral("); }");
}

} // namespace

MyRadWidget::MyRadWidget(QWidget *parent)
    : QWidget(parent)
{
    myicon = new QWidget(this);
    myicon->setObjectName(QStringLiteral("myicon"));
    myicon->setMinimumSize(58, 49);

    mylabel = new QLabel(this);
    mylabel->setObjectName(QStringLiteral("mylabel"));
    mylabel->setAlignment(Qt::AlignCenter);
    mylabel->setStyleSheet(QStringLiteral("color:rgba(255,255,255,255);"));

    // A one-pixel line above the picture keeps the tiles of a row on one baseline.
    mylabel_empty = new QLabel(QStringLiteral("1"), this);
    mylabel_empty->setObjectName(QStringLiteral("mylabel_empty"));
    mylabel_empty->setStyleSheet(QStringLiteral("font-size:1px;color:rgba(240,240,240,255);"));

    // The two overlays stay outside the layout at the top left corner; created last, they lie above the
    // picture and the caption, and at 300 x 300 pixels they cover the whole tile.
    myframe = new QFrame(this);
    myframe->setObjectName(QStringLiteral("myframe"));
    myframe->setMinimumSize(300, 300);
    myframe->hide();

    myframe_select = new QFrame(this);
    myframe_select->setObjectName(QStringLiteral("myframe_select"));
    myframe_select->setMinimumSize(300, 300);
    myframe_select->hide();

    auto *layout = new QVBoxLayout;
    layout->addWidget(mylabel_empty, 0, Qt::AlignCenter);
    layout->addWidget(myicon, 0, Qt::AlignCenter);
    layout->addWidget(mylabel, 0, Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(layout);

    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
}

MyRadWidget::~MyRadWidget() = default;

void MyRadWidget::init(QString obj_name, QString group, QString normal_path, QString hover_path, QString title,
                       int x, int y, QString myrusname, QString myengname, int myicon_w, int myicon_h,
                       int mylabel_w, int mylabel_h, int myframe_w, int myframe_h)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(mylabel_w)
    Q_UNUSED(mylabel_h)
    Q_UNUSED(myframe_w)
    Q_UNUSED(myframe_h)

    _group = group;
    _myrusname = myrusname;
    _myengname = myengname;
    _obj_name = obj_name;

    m_sCallNormalStyle = picture_style(normal_path);
    m_sCallOnHoverStyle = picture_style(hover_path);

    // Object and placement tiles stand on the green header bar, method tiles on the grey work area: each
    // overlay washes the picture out in the colour of its own ground.
    if (obj_name.contains(QStringLiteral("razmeshenie_objecta")) || obj_name.contains(QStringLiteral("tip_objecta"))) {
        m_s_bg_CallNormalStyle = QStringLiteral("* { background-color: rgba(116,182,67,180); }");
        m_s_bg_CallOnHoverStyle = QStringLiteral("* { background-color: rgba(255,255,255,60); }");
    } else {
        m_s_bg_CallNormalStyle = QStringLiteral("* { background-color: rgba(240,240,240,180); }");
        m_s_bg_CallOnHoverStyle = QStringLiteral("* { background-color: rgba(41,166,27,50); }");
        myicon->setToolTip(QStringLiteral(" ") + myrusname + QStringLiteral(" "));
    }

    zapisat_stil(myicon, m_sCallNormalStyle);
    myicon->setMinimumSize(myicon_w, myicon_h);
    mylabel->setText(title);

    myframe->setStyleSheet(m_s_bg_CallNormalStyle);
    myframe_select->setStyleSheet(m_s_bg_CallOnHoverStyle);

    setObjectName(obj_name);
}

QList<MyRadWidget *> MyRadWidget::tiles_of_group() const
{
    QList<MyRadWidget *> result;
    QWidget *holder = parentWidget();
    if (!holder) {
        result.append(const_cast<MyRadWidget *>(this));
        return result;
    }
    const QList<MyRadWidget *> all = holder->findChildren<MyRadWidget *>();
    for (MyRadWidget *tile : all) {
        if (tile->getGroup() == _group)
            result.append(tile);
    }
    return result;
}

void MyRadWidget::makeActive()
{
    for (MyRadWidget *tile : tiles_of_group())
        tile->deActivate();
    zapisat_stil(myicon, m_sCallOnHoverStyle);
    _isActive = true;
    myframe_select->show();
}

void MyRadWidget::deActivate()
{
    zapisat_stil(myicon, m_sCallNormalStyle);
    _isActive = false;
    myframe_select->hide();
}

void MyRadWidget::makeDisabled()
{
    for (MyRadWidget *tile : tiles_of_group())
        tile->deActivate();
    _isEnabled = false;
    myframe->show();
}

void MyRadWidget::makeEnabled()
{
    _isEnabled = true;
    myframe->hide();
}

bool MyRadWidget::getActive() const
{
    return _isActive;
}

QString MyRadWidget::getGroup() const
{
    return _group;
}

void MyRadWidget::setNormalState(QString path)
{
    m_sCallNormalStyle = picture_style(path);
    zapisat_stil(myicon, m_sCallNormalStyle);
}

void MyRadWidget::setHoverState(QString path)
{
    m_sCallOnHoverStyle = picture_style(path);
}

void MyRadWidget::setTitle(QString title)
{
    mylabel->setText(title);
}

QString MyRadWidget::getTitle() const
{
    return mylabel->text();
}

void MyRadWidget::setGroup(QString group)
{
    _group = group;
}

void MyRadWidget::zakonchit_vvod()
{
    // The tile takes no focus, so the click leaves the focus where it is. A click on any input ends the
    // editing of the focused box; so does this one, before the switch it starts, so that a typed entry is
    // taken (or gives way) as it would be before any other click.
    QWidget *fokus = QApplication::focusWidget();
    if (fokus && fokus->window() == window())
        fokus->clearFocus();
}

bool MyRadWidget::eventFilter(QObject *obj, QEvent *event)
{
    if (!_isEnabled)
        return false;
    // A click on the tile in use switches nothing, yet ends the editing like any other click: a left button
    // released over the tile. The release of a press on the tile reaches the tile wherever the mouse is let go.
    if (_isActive) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && rect().contains(mapFromGlobal(mouse->globalPos())))
                zakonchit_vvod();
        }
        return false;
    }

    switch (event->type()) {
    case QEvent::HoverLeave:
        setCursor(Qt::ArrowCursor);
        zapisat_stil(myicon, m_sCallNormalStyle);
        break;
    case QEvent::HoverEnter:
        setCursor(Qt::PointingHandCursor);
        zapisat_stil(myicon, m_sCallOnHoverStyle);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            zakonchit_vvod();
            makeActive();
            // The receiver runs here, before the filter returns.
            emit sendGroup(_group, _myrusname, _myengname);
        }
        break;
    default:
        break;
    }
    // Never consume the event: the tile and its children still receive everything.
    return QWidget::eventFilter(obj, event);
}
