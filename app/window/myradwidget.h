#ifndef MYRADWIDGET_H
#define MYRADWIDGET_H

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// A selection tile: a picture with an optional caption. Tiles with one group name behave like a radio group:
// a left-button release selects the tile, clears the other tiles of its group and reports the choice through
// sendGroup. Any left click on an enabled tile first ends the editing of the focused input; the selected
// tile does nothing more, and a disabled tile ignores the mouse completely.
class MyRadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyRadWidget(QWidget *parent = nullptr);
    ~MyRadWidget() override;

    // x, y and the last four sizes have no effect; they are kept so that every caller passes the same list.
    void init(QString obj_name, QString group, QString normal_path, QString hover_path, QString title,
              int x, int y, QString myrusname, QString myengname, int myicon_w, int myicon_h,
              int mylabel_w, int mylabel_h, int myframe_w, int myframe_h);

    void makeActive();
    void deActivate();
    void makeDisabled();
    void makeEnabled();
    bool getActive() const;
    QString getGroup() const;

    void setNormalState(QString path);
    void setHoverState(QString path);
    void setTitle(QString title);
    QString getTitle() const;
    void setGroup(QString group);

    // Whether the tile reacts to the mouse; the disabled overlay shows the same state.
    bool isTileEnabled() const { return _isEnabled; }

signals:
    void sendGroup(QString group2send, QString myrusname2send, QString myengname2send);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    // Tiles of this tile's group among the descendants of its parent; a tile without a parent sees only itself.
    QList<MyRadWidget *> tiles_of_group() const;
    // Ends the editing of the window's focused input, as a click on any input does.
    void zakonchit_vvod();

    QString _group;
    QString _myrusname;
    QString _myengname;
    QString _obj_name;
    bool _isActive = false;
    bool _isEnabled = true;
    QWidget *myicon = nullptr;
    QLabel *mylabel = nullptr;
    QLabel *mylabel_empty = nullptr;
    QFrame *myframe = nullptr;
    QFrame *myframe_select = nullptr;
    QString m_sCallNormalStyle;
    QString m_sCallOnHoverStyle;
    QString m_s_bg_CallNormalStyle;
    QString m_s_bg_CallOnHoverStyle;
};

#endif
