#!/usr/bin/env python3
"""Writes app/mainwindow.ui, the Qt Designer form of the calculator's main window.

The form is large (425 objects) and its eight method pages repeat the same rows, so it is generated
from the tables below rather than drawn by hand. The output is an ordinary Designer file: it can be
opened and edited in Qt Designer, and uic compiles it into Ui_MainWindow.

Usage: python3 tools/form/gen_form.py [output path]   (default: app/mainwindow.ui beside this tree)
"""

import os
import sys
import xml.etree.ElementTree as ET

QWIDGETSIZE_MAX = 16777215

# ---------------------------------------------------------------------------------------------------
# Small builder over ElementTree, one function per kind of Designer element.
# ---------------------------------------------------------------------------------------------------


def _sub(parent, tag, text=None, **attrs):
    el = ET.SubElement(parent, tag, {k: str(v) for k, v in attrs.items()})
    if text is not None:
        el.text = str(text)
    return el


def prop(parent, name, kind, value, stdset=True):
    """One <property>; kind is the Designer value element: string, number, double, bool, enum, set..."""
    p = _sub(parent, 'property', name=name) if stdset else _sub(parent, 'property', name=name, stdset='0')
    if kind == 'string':
        _sub(p, 'string', value)
    elif kind == 'string_notr':
        _sub(p, 'string', value, notr='true')
    elif kind == 'bool':
        _sub(p, 'bool', 'true' if value else 'false')
    elif kind == 'double':
        _sub(p, 'double', repr(float(value)))
    elif kind == 'size':
        s = _sub(p, 'size')
        _sub(s, 'width', value[0])
        _sub(s, 'height', value[1])
    elif kind == 'rect':
        r = _sub(p, 'rect')
        for tag, v in zip(('x', 'y', 'width', 'height'), value):
            _sub(r, tag, v)
    elif kind == 'font':
        f = _sub(p, 'font')
        if 'family' in value:
            _sub(f, 'family', value['family'])
        if 'pointsize' in value:
            _sub(f, 'pointsize', value['pointsize'])
        if 'bold' in value:
            _sub(f, 'weight', 75 if value['bold'] else 50)
            _sub(f, 'bold', 'true' if value['bold'] else 'false')
    elif kind == 'sizepolicy':
        sp = _sub(p, 'sizepolicy', hsizetype=value[0], vsizetype=value[1])
        _sub(sp, 'horstretch', 0)
        _sub(sp, 'verstretch', 0)
    else:  # number, enum, set, pixmap, cstring
        _sub(p, kind, value)
    return p


BOLD = {'bold': True}
ALIGN_CENTER = 'Qt::AlignCenter'
ALIGN_TOP_CENTER = 'Qt::AlignHCenter|Qt::AlignTop'
ALIGN_LEFT_TOP = 'Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop'
ALIGN_LEFT_VCENTER = 'Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter'
ALIGN_RIGHT_VCENTER = 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter'


class Layout:
    """A layout element; items are added in order, grid items with their cell."""

    def __init__(self, parent, cls, name, margins=None, spacing=6, **attrs):
        self.el = _sub(parent, 'layout', **{'class': cls, 'name': name}, **attrs)
        if spacing is not None:
            prop(self.el, 'spacing', 'number', spacing)
        if margins is not None:
            for side, m in zip(('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin'), margins):
                prop(self.el, side, 'number', m)

    def item(self, row=None, col=None, rowspan=1, colspan=1):
        attrs = {}
        if row is not None:
            attrs = {'row': row, 'column': col}
            if rowspan != 1 or colspan != 1:
                attrs['rowspan'] = rowspan
                attrs['colspan'] = colspan
        return _sub(self.el, 'item', **attrs)

    def widget(self, cls, name, cell=(), **props):
        return widget(self.item(*cell), cls, name, **props)

    def layout(self, cls, name, cell=(), **kw):
        return Layout(self.item(*cell), cls, name, **kw)

    def spacer(self, name, orientation, w, h, cell=()):
        sp = _sub(self.item(*cell), 'spacer', name=name)
        prop(sp, 'orientation', 'enum', 'Qt::Horizontal' if orientation == 'h' else 'Qt::Vertical')
        prop(sp, 'sizeType', 'enum', 'QSizePolicy::Expanding')
        prop(sp, 'sizeHint', 'size', (w, h), stdset=False)
        return sp


# Order of the properties as uic must apply them: the decimals and the range before the value,
# otherwise a value outside the default range 0..99.99 would be clamped on the way in.
_PROP_ORDER = ['enabled', 'sizePolicy', 'minimumSize', 'maximumSize', 'font', 'focusPolicy', 'styleSheet',
               'frameShape', 'frameShadow', 'text', 'textFormat', 'pixmap', 'editable', 'maxVisibleItems',
               'currentText', 'alignment', 'wordWrap', 'readOnly', 'openExternalLinks', 'checked', 'decimals', 'minimum',
               'maximum', 'singleStep', 'value', 'currentIndex']


def widget(parent, cls, name, **props):
    """A widget with the given properties (keyword names as in Designer; values already typed below)."""
    w = _sub(parent, 'widget', **{'class': cls, 'name': name})
    for key in _PROP_ORDER:
        if key not in props:
            continue
        v = props.pop(key)
        if key in ('text', 'currentText'):
            prop(w, key, 'string', v)
        elif key == 'styleSheet':
            prop(w, key, 'string_notr', v)
        elif key in ('enabled', 'editable', 'wordWrap', 'readOnly', 'openExternalLinks', 'checked'):
            prop(w, key, 'bool', v)
        elif key in ('minimum', 'maximum', 'singleStep', 'value'):
            prop(w, key, 'number' if cls == 'QSpinBox' else 'double', v)
        elif key in ('decimals', 'maxVisibleItems', 'currentIndex'):
            prop(w, key, 'number', v)
        elif key in ('minimumSize', 'maximumSize'):
            prop(w, key, 'size', v)
        elif key == 'sizePolicy':
            prop(w, key, 'sizepolicy', v)
        elif key == 'font':
            prop(w, key, 'font', v)
        elif key == 'pixmap':
            prop(w, key, 'pixmap', v)
        elif key in ('alignment',):
            prop(w, key, 'set', v)
        else:  # focusPolicy, frameShape, frameShadow, textFormat
            prop(w, key, 'enum', v)
    extra = {k: props.pop(k) for k in list(props) if k.startswith('_')}
    if props:
        raise KeyError('unhandled properties on %s: %s' % (name, sorted(props)))
    if '_items' in extra:
        for text in extra['_items']:
            it = _sub(w, 'item')
            prop(it, 'text', 'string', text)
    if '_group' in extra:
        a = _sub(w, 'attribute', name='buttonGroup')
        _sub(a, 'string', extra['_group'], notr='true')
    return w


def page(tabs, name, title):
    """A tab page; uic creates it without parent and hands it to the tab widget."""
    p = _sub(tabs, 'widget', **{'class': 'QWidget', 'name': name})
    a = _sub(p, 'attribute', name='title')
    _sub(a, 'string', title)
    return p


def label(lay, name, text='', cell=(), **props):
    return lay.widget('QLabel', name, cell, text=text, **props)


def caption(lay, name, text, cell, **props):
    """A row caption: it wraps rather than being cut when its column is narrow."""
    return label(lay, name, text, cell, wordWrap=True, **props)


def method_caption(lay, name, text, cell):
    """A row caption of a method page: it takes the spare width first and keeps room for two lines of its
    text beside the inputs, which never shrink below their own width."""
    return caption(lay, name, text, cell, sizePolicy=('Expanding', 'Preferred'), minimumSize=(165, 0))


# ---------------------------------------------------------------------------------------------------
# Texts of the method pages.
# ---------------------------------------------------------------------------------------------------

T_V_CAPTION = 'Температура теплоносителя, °С'
T_N_CAPTION = 'Температура окружающей среды, °С'
ALPHA_N_CAPTION = 'Коэффициент теплоотдачи, Вт/(м<sup>2</sup><sub>*</sub>°С)'
SK_VETRA_CAPTION = 'Скорость ветра, м/с'
RASPOLOJENIE_CAPTION = 'Расположение трубопровода'
REJIM_CAPTION = 'Режим работы'
REJIM_ITEMS = ['На открытом воздухе в летнее время', 'На открытом воздухе в зимнее время',
               'На открытом воздухе круглогодично']
Q_CAPTION = 'Плотность теплового потока, Вт/м(м<sup>2</sup>)'
CP_CAPTION = 'Теплоемкость тепл-ля, кДж/(кг<sub>*</sub>°С)'
SP = 'СП'

FONT_7 = {'pointsize': 7}
FONT_8 = {'pointsize': 8}
FONT_HEADING = {'pointsize': 9, 'bold': True}

# Spin box looks shared by the whole form: value aligned right.
def dspin(lay, name, cell, lo, hi, decimals, step, value, **extra):
    return lay.widget('QDoubleSpinBox', name, cell, alignment=ALIGN_RIGHT_VCENTER, decimals=decimals,
                      minimum=lo, maximum=hi, singleStep=step, value=value, **extra)


def ispin(lay, name, cell, lo, hi, step, value):
    return lay.widget('QSpinBox', name, cell, alignment=ALIGN_RIGHT_VCENTER, minimum=lo, maximum=hi,
                      singleStep=step, value=value)


def check_sp(lay, name, cell):
    return lay.widget('QCheckBox', name, cell, text=SP, checked=True)


# Button group of each radio row of the pages; rows not listed stay ungrouped.
GROUPS = {
    ('sk_vetra', 'zptp'): 'buttonGroup', ('raspolojenie', 'zptp'): 'buttonGroup_2',
    ('raspolojenie', 'nptp'): 'buttonGroup_3', ('chislo_chasov', 'nptp'): 'buttonGroup_4',
    ('sk_vetra', 'ztnp'): 'buttonGroup_5', ('raspolojenie', 'ztnp'): 'buttonGroup_6',
    ('sk_vetra', 'zsptv'): 'buttonGroup_7', ('raspolojenie', 'zsptv'): 'buttonGroup_8',
    ('sk_vetra', 'zvpdvtz'): 'buttonGroup_9', ('sk_vetra', 'zvonve'): 'buttonGroup_10',
    ('sk_vetra', 'pkvvpo'): 'buttonGroup_11',
}


def radio_row(grid, code, kind, row, caption_name, caption_text, buttons, spacer_h):
    """Caption in column 0 and a row of radio buttons spanning columns 1-2, closed by a spacer."""
    method_caption(grid, caption_name, caption_text, (row, 0))
    h = grid.layout('QHBoxLayout', 'horizontalLayout_%s_%s' % (kind, code), (row, 1, 1, 2))
    group = GROUPS.get((kind, code))
    for name, text, checked, min_w in buttons:
        props = {'text': text}
        if checked:
            props['checked'] = True
        if min_w:
            props['minimumSize'] = (min_w, 0)
        if group:
            props['_group'] = group
        h.widget('QRadioButton', name, **props)
    h.spacer('horizontalSpacer_%s_%s' % (kind, code), 'h', 40, spacer_h)


def row_sk_vetra(grid, code, row):
    radio_row(grid, code, 'sk_vetra', row, 'lbl_sk_vetra_' + code, SK_VETRA_CAPTION, [
        ('rb_sk_vetra_5_' + code, '5', False, 0),
        ('rb_sk_vetra_10_' + code, '10', False, 0),
        ('rb_sk_vetra_15_' + code, '15', False, 0),
        ('rb_sk_vetra_na_' + code, 'нет данных', True, 0),
    ], 20)


def row_raspolojenie(grid, code, row):
    radio_row(grid, code, 'raspolojenie', row, 'lbl_raspolojenie_' + code, RASPOLOJENIE_CAPTION, [
        ('rb_raspolojenie_truboprovoda_gorizontalnoe_' + code, 'Гориз.', True, 60),
        ('rb_raspolojenie_truboprovoda_vertikalnoe_' + code, 'Верт.', False, 60),
    ], 18)


def row_rejim(grid, code, row):
    method_caption(grid, 'lbl_rejim_raboti_' + code, REJIM_CAPTION, (row, 0))
    h = grid.layout('QHBoxLayout', 'horizontalLayout_rejim_raboti_' + code, (row, 1, 1, 2))
    # Wide enough for its longest item with Arial-like fonts: an editable list that is too narrow scrolls its
    # text and hides the first letters.
    h.widget('QComboBox', 'cmbx_rejim_raboti_' + code, minimumSize=(250, 0), editable=True,
             _items=REJIM_ITEMS)
    h.spacer('horizontalSpacer_rejim_raboti_' + code, 'h', 40, 20)


def row_t_v(grid, code, row, value):
    method_caption(grid, 'lbl_t_v_' + code, T_V_CAPTION, (row, 0))
    dspin(grid, 't_v_' + code, (row, 1), -197, 105, 1, 1, value)


def row_t_n(grid, code, row, hi=95, value=20):
    method_caption(grid, 'lbl_t_n_' + code, T_N_CAPTION, (row, 0))
    dspin(grid, 't_n_' + code, (row, 1), -197, hi, 1, 1, value)
    check_sp(grid, 'chb_sp_t_n_' + code, (row, 2))


def row_alpha_n(grid, code, row):
    method_caption(grid, 'lbl_alpha_n_' + code, ALPHA_N_CAPTION, (row, 0))
    ispin(grid, 'alpha_n_' + code, (row, 1), 1, 100, 1, 26)
    check_sp(grid, 'chb_sp_alpha_n_' + code, (row, 2))


def row_empty_head(grid, code):
    label(grid, 'lbl_pustaya_' + code, '', (0, 1), font=FONT_7)


def row_column_heads(grid, code, first_name, first, second_name, second):
    label(grid, first_name, first, (0, 1), font=FONT_7, alignment=ALIGN_CENTER)
    label(grid, second_name, second, (0, 2), font=FONT_7, alignment=ALIGN_CENTER)


def method_page(tabs, code, heading_top, fill_rows):
    p = page(tabs, 'tab_' + code, code)
    v = Layout(p, 'QVBoxLayout', 'verticalLayout_' + code, margins=(11, 11, 11, 11))
    label(v, 'lbl_ishodnie_dannie_' + code, 'Исходные данные', font=FONT_HEADING,
          alignment=ALIGN_TOP_CENTER if heading_top else ALIGN_CENTER)
    # Spare width goes to the captions, so that they wrap only when the window is narrow.
    grid = v.layout('QGridLayout', 'gridLayout_' + code, columnstretch='1,0,0')
    fill_rows(grid)
    v.spacer('verticalSpacer_' + code, 'v', 20, 40)


def rows_nptp(g):
    c = 'nptp'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 90)
    row_t_n(g, c, 2)
    row_sk_vetra(g, c, 4)
    row_alpha_n(g, c, 5)
    method_caption(g, 'label_q_nptp', Q_CAPTION, (6, 0))
    dspin(g, 'q_nptp', (6, 1), 0, 900, 2, 0.1, 0, enabled=False)
    # The operating-hours group is created before the orientation group.
    radio_row(g, c, 'chislo_chasov', 8, 'lbl_chislo_chasov_raboti_nptp', 'Время работы, ч', [
        ('rb_chislo_chasov_raboti_bolee_5000_nptp', '> 5000', True, 60),
        ('rb_chislo_chasov_raboti_menee_5000_nptp', '< 5000', False, 60),
    ], 18)
    row_raspolojenie(g, c, 7)
    row_rejim(g, c, 9)


def rows_zptp(g):
    c = 'zptp'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 90)
    row_t_n(g, c, 2)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    method_caption(g, 'label_q_zptp', Q_CAPTION, (5, 0))
    dspin(g, 'q_zptp', (5, 1), 0, 900, 2, 0.1, 15.2)
    row_raspolojenie(g, c, 6)
    row_rejim(g, c, 7)


def rows_pkvvp(g):
    c = 'pkvvp'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 5)
    row_t_n(g, c, 2)
    row_alpha_n(g, c, 3)
    method_caption(g, 'lbl_fi_pkvvp', 'Влажность окружающей среды, %', (4, 0))
    dspin(g, 'fi_pkvvp', (4, 1), 1, 99, 0, 1, 75)
    row_raspolojenie(g, c, 5)


def rows_ztnp(g):
    c = 'ztnp'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 90)
    row_t_n(g, c, 2)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    method_caption(g, 'lbl_t_p_ztnp', 'Температура на пов-ти изоляции, °С', (5, 0))
    dspin(g, 't_p_ztnp', (5, 1), 0, 95, 1, 0.1, 30)
    check_sp(g, 'chb_sp_t_p_ztnp', (5, 2))
    row_raspolojenie(g, c, 6)
    row_rejim(g, c, 7)


def rows_zsptv(g):
    c = 'zsptv'
    row_column_heads(g, c, 'lbl_vnachale_zsptv', 'В начале', 'lbl_vkonce_zsptv', 'В конце')
    method_caption(g, 'lbl_t_v_zsptv', T_V_CAPTION, (1, 0))
    dspin(g, 't_v_vnachale_zsptv', (1, 1), -197, 105, 1, 1, 80)
    dspin(g, 't_v_vkonce_zsptv', (1, 2), -197, 105, 1, 1, 75)
    row_t_n(g, c, 2, hi=105)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    row_raspolojenie(g, c, 5)
    method_caption(g, 'lbl_g_zsptv', 'Расход теплоносителя, кг/ч', (6, 0))
    dspin(g, 'g_zsptv', (6, 1), 0.1, 1000000, 1, 0.1, 500)
    method_caption(g, 'lbl_cp_zsptv', CP_CAPTION, (7, 0))
    dspin(g, 'cp_zsptv', (7, 1), 0.1, 500, 3, 0.001, 4.182)
    row_rejim(g, c, 8)


def rows_zvpdvtz(g):
    c = 'zvpdvtz'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 5)
    row_t_n(g, c, 2, value=-25)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    method_caption(g, 'lbl_kolvo_lda_zvpdvtz', 'Количество льда, %', (5, 0))
    ispin(g, 'kolvo_lda_zvpdvtz', (5, 1), 0, 100, 1, 25)
    method_caption(g, 'lbl_z_zvpdvtz', 'Время приостановки жидкости, ч', (6, 0))
    dspin(g, 'z_zvpdvtz', (6, 1), 0, 100000, 1, 0.1, 12)
    method_caption(g, 'lbl_cp_zvpdvtz', CP_CAPTION, (7, 0))
    dspin(g, 'cp_zvpdvtz', (7, 1), 0.1, 500, 3, 0.001, 4.182)
    row_rejim(g, c, 8)


def rows_zvonve(g):
    c = 'zvonve'
    row_column_heads(g, c, 'lbl_nachalnaya_zvonve', 'Начальная', 'lbl_konechnaya_zvonve', 'Конечная')
    method_caption(g, 'lbl_t_v_zvonve', T_V_CAPTION, (1, 0))
    dspin(g, 't_v_nachalnaya_zvonve', (1, 1), -197, 105, 1, 1, 80, minimumSize=(75, 0))
    dspin(g, 't_v_konechnaya_zvonve', (1, 2), -197, 105, 1, 1, 75)
    row_t_n(g, c, 2)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    method_caption(g, 'lbl_z_e_zvonve', 'Заполнение резервуара, %', (5, 0))
    dspin(g, 'z_e_zvonve', (5, 1), 1, 100, 1, 1, 90)
    method_caption(g, 'lbl_z_zvonve', 'Заданное время хранения вещества, ч', (6, 0))
    dspin(g, 'z_zvonve', (6, 1), 0.1, 1000000, 1, 0.1, 24)
    method_caption(g, 'lbl_cp_zvonve', CP_CAPTION, (7, 0))
    dspin(g, 'cp_zvonve', (7, 1), 0.1, 500, 3, 0.001, 4.182)
    row_rejim(g, c, 8)


# The inner heat-transfer coefficient is an output that the duct-condensation method writes. The box's
# default maximum (99.99, i.e. 100.0 at one decimal) would clip real results (a fast gas flow gives well
# over 100 W/(m2*C)), so it holds values up to 1e9; the method's own inputs cannot reach that in practice.
ALPHA_VNUTR_MAX = 1000000000


def rows_pkvvpo(g):
    c = 'pkvvpo'
    row_empty_head(g, c)
    row_t_v(g, c, 1, 90)
    row_t_n(g, c, 2)
    row_sk_vetra(g, c, 3)
    row_alpha_n(g, c, 4)
    method_caption(g, 'lbl_fi_pkvvpo', 'Влажность вещества, %', (5, 0))
    dspin(g, 'fi_pkvvpo', (5, 1), 0, 100, 0, 1, 75)
    method_caption(g, 'lbl_w_potoka_pkvvpo', 'Скорость потока, м/с', (6, 0))
    dspin(g, 'w_potoka_pkvvpo', (6, 1), 1, 1000000, 1, 0.1, 5)
    method_caption(g, 'lbl_alpha_vnutr_pkvvpo', 'К-т теплоотдачи внутр., Вт/(м<sup>2</sup><sub>*</sub>°С)', (7, 0))
    dspin(g, 'alpha_vnutr_pkvvpo', (7, 1), 0, ALPHA_VNUTR_MAX, 1, 1, 0, enabled=False)
    row_rejim(g, c, 8)


METHOD_PAGES = [
    ('nptp', False, rows_nptp), ('zptp', False, rows_zptp), ('pkvvp', False, rows_pkvvp),
    ('ztnp', True, rows_ztnp), ('zsptv', False, rows_zsptv), ('zvpdvtz', False, rows_zvpdvtz),
    ('zvonve', True, rows_zvonve), ('pkvvpo', True, rows_pkvvpo),
]

# ---------------------------------------------------------------------------------------------------
# Object geometry pages.
# ---------------------------------------------------------------------------------------------------

HEADING_STYLE_14PX = 'font-size:14px;font-weight:bold;'


def object_page(tabs, code, heading_name, heading_props, name_label, name_text, img_name, picture,
                podpis_name, grid_name, grid_col0, fill_grid, last_row, bottom_label, inner):
    """inner: 'top' (items 1-4 in an inner layout), 'all' (items 1-5 in one), or None."""
    p = page(tabs, 'tab_' + code, code)
    outer = Layout(p, 'QVBoxLayout', 'verticalLayout_tab_' + code, margins=(11, 11, 11, 11))
    v = outer.layout('QVBoxLayout', 'verticalLayout_' + code) if inner else outer
    label(v, heading_name, 'Тип объекта', maximumSize=(QWIDGETSIZE_MAX, 20), alignment=ALIGN_TOP_CENTER,
          **heading_props)
    label(v, name_label, name_text, minimumSize=(0, 20), maximumSize=(QWIDGETSIZE_MAX, 20),
          font={'family': 'Arial', 'bold': True}, alignment=ALIGN_CENTER)
    v.spacer('verticalSpacer_%s_1' % code, 'v', 20, 40)
    h = v.layout('QHBoxLayout', 'horizontalLayout_' + code)
    left = h.layout('QVBoxLayout', 'verticalLayout_img_' + code)
    label(left, img_name, '', pixmap=picture, alignment=ALIGN_CENTER)
    label(left, podpis_name, '', font=BOLD, alignment=ALIGN_CENTER)
    grid = h.layout('QGridLayout', grid_name)
    fill_grid(grid, grid_col0)
    grid.spacer('verticalSpacer_%s_2' % code, 'v', 20, 40, (last_row + 1, grid_col0))
    tail = outer if inner == 'top' else v
    tail.spacer('verticalSpacer_%s_3' % code, 'v', 20, 40)
    if bottom_label:
        label(tail, bottom_label, '')


def grid_truboprovod(g, c0):
    label(g, 'lbl_d_n_st_3', 'Материал трубопровода', (0, c0))
    g.widget('QComboBox', 'cmbx_material_d_n_st', (0, c0 + 1), editable=True,
             _items=['Сталь', 'Медь (мм)', 'Медь (дюйм)', 'Пластик'])
    label(g, 'lbl_d_n_st', 'Ду (d - наружный диаметр) трубопровода, мм', (1, c0))
    g.widget('QComboBox', 'cmbx_d_n_st', (1, c0 + 1), editable=True, maxVisibleItems=40, currentText='89',
             currentIndex=0, _items=['89'])
    label(g, 'label_34', 'Длина трубопровода (L), м', (3, c0))
    dspin(g, 'l_truboprovoda', (3, c0 + 1), 0.1, 100000000, 1, 1, 100)


def grid_vozduhovod_pramougolniy(g, c0):
    look = {'font': FONT_8, 'alignment': ALIGN_LEFT_VCENTER}
    label(g, 'label_108', 'Высота (h), мм', (0, c0), **look)
    dspin(g, 'h_vozduhovod_pramougolniy', (0, c0 + 1), 10, 100000000, 0, 1, 600)
    label(g, 'label_134', 'Ширина (w), мм', (1, c0), **look)
    dspin(g, 'b_vozduhovod_pramougolniy', (1, c0 + 1), 10, 100000000, 0, 1, 400)
    label(g, 'label_135', 'Длина (L), м', (2, c0), **look)
    dspin(g, 'l_vozduhovod_pramougolniy', (2, c0 + 1), 0.1, 100000000, 1, 1, 100)


def grid_vozduhovod_krugliy(g, c0):
    label(g, 'lbl_d_n_st_13', 'Диаметр воздуховода (d), мм', (0, c0))
    dspin(g, 'd_vozduhovod_krugliy', (0, c0 + 1), 10, 100000000, 0, 1, 600)
    label(g, 'label_111', 'Длина воздуховода (L), м', (1, c0))
    dspin(g, 'l_vozduhovod_krugliy', (1, c0 + 1), 0.1, 100000000, 1, 1, 100)


def grid_rezervuar(g, c0):
    label(g, 'lbl_d_n_st_6', 'Диаметр резервуара (d), м', (0, c0), minimumSize=(140, 0))
    dspin(g, 'd_rezervuar', (0, c0 + 1), 0.1, 100000000, 2, 1, 5)
    label(g, 'label_91', 'Высота резервуара (h), м', (1, c0))
    dspin(g, 'h_rezervuar', (1, c0 + 1), 0.1, 100000000, 2, 1, 3)


def object_pages(tabs):
    heading_14 = {'font': BOLD, 'styleSheet': HEADING_STYLE_14PX}
    object_page(tabs, 'truboprovod', 'label_35', {'font': FONT_HEADING, 'styleSheet': ''},
                'lbl_d_n_st_2', 'ТРУБОПРОВОД', 'img_tip_obj_truboprovod',
                ':/images/img_object/img_truboprovod.png', 'lbl_d_n_podpis', 'gridLayout', 1,
                grid_truboprovod, 3, None, 'top')
    object_page(tabs, 'vozduhovod_pramougolniy', 'label_110', heading_14,
                'lbl_d_n_st_5', 'ВОЗДУХОВОД ПРЯМОУГОЛЬНЫЙ', 'img_tip_obj_vozduhovod_pramougolniy',
                ':/images/img_object/img_vozduhovod_pramougolniy.png', 'lbl_d_n_podpis_3', 'gridLayout_14', 0,
                grid_vozduhovod_pramougolniy, 2, 'label_9', None)
    object_page(tabs, 'vozduhovod_krugliy', 'label_112', heading_14,
                'lbl_d_n_st_7', 'ВОЗДУХОВОД КРУГЛЫЙ', 'img_tip_obj_vozduhovod_krugliy',
                ':/images/img_object/img_vozduhovod_krugliy.png', 'lbl_d_n_podpis_4', 'gridLayout_15', 0,
                grid_vozduhovod_krugliy, 1, 'label_12', None)
    object_page(tabs, 'rezervuar', 'label_89', heading_14,
                'lbl_d_n_st_4', 'РЕЗЕРВУАР', 'img_tip_obj_rezervuar',
                ':/images/img_object/img_rezervuar.png', 'lbl_d_n_podpis_2', 'gridLayout_12', 1,
                grid_rezervuar, 1, 'label_92', 'all')

# ---------------------------------------------------------------------------------------------------
# Results and layers page.
# ---------------------------------------------------------------------------------------------------

HEADING_RESULT = {'font': FONT_HEADING, 'maximumSize': (QWIDGETSIZE_MAX, 20)}
LAYERS = ('vnutrenniy', 'sredniy', 'narujniy')


def results_page(tabs):
    p = page(tabs, 'tab_5', 'Tab 1')
    v = Layout(p, 'QVBoxLayout', 'verticalLayout_tab_5', margins=(11, 11, 11, 11), spacing=15)

    g = v.layout('QGridLayout', 'gridLayout_rezultat')
    label(g, 'lbl_raschet_tolshini', 'Расчет толщины теплоизоляции', (0, 0, 1, 2), alignment=ALIGN_TOP_CENTER,
          **HEADING_RESULT)
    label(g, 'label_raschet_name', 'Вид расчета<br>', (1, 0, 1, 2), font={'pointsize': 8, 'bold': False},
          alignment=ALIGN_CENTER)
    label(g, 'lbl_tolshina_caption',
          '<html><head/><body><p>Расчетная толщина теплоизоляции, мм</p></body></html>', (2, 0))
    label(g, 'tolshina_ins_outside_min_1', '55', (2, 1), font=BOLD, alignment=ALIGN_CENTER)
    label(g, 'lbl_lambda_caption', 'Коэффициент теплопроводности, Вт/(м<sub>*</sub>°С)', (3, 0))
    label(g, 'lambda_ins_outside_1', '0,0383', (3, 1), alignment=ALIGN_CENTER)

    g = v.layout('QGridLayout', 'gridLayout_sloi')
    label(g, 'lbl_tip_izolyacii', 'Тип теплоизоляции и покрытия', (0, 0, 1, 4), alignment=ALIGN_TOP_CENTER,
          **HEADING_RESULT)
    g.widget('QCheckBox', 'chb_ins_vnutrenniy_sloy', (1, 0), font=FONT_7, text='Автоподбор', checked=True)
    for col, (layer, head) in enumerate(zip(LAYERS, ('Внутренний слой', 'Средний слой', 'Наружний слой')), 1):
        label(g, 'lbl_%s_sloy' % layer, head, (1, col), font=FONT_7, alignment=ALIGN_CENTER)
    label(g, 'lbl_tip', 'Тип', (4, 0))
    for col, layer in enumerate(LAYERS, 1):
        g.widget('QComboBox', 'cmbx_ins_%s_sloy_name' % layer, (4, col), minimumSize=(125, 0), font=FONT_7,
                 focusPolicy='Qt::ClickFocus', editable=True)
    label(g, 'lbl_tiporazmer', 'Типоразмер', (6, 0))
    for col, layer in enumerate(LAYERS, 1):
        g.widget('QComboBox', 'cmbx_ins_%s_sloy_tiporazmer' % layer, (6, col), focusPolicy='Qt::ClickFocus',
                 editable=True)
    label(g, 'lbl_kt_zapasa_ti_pokr', 'Коэффициент запаса на расход теплоизоляции и покрытия', (7, 0, 1, 3),
          font=FONT_7, alignment=ALIGN_RIGHT_VCENTER)
    dspin(g, 'kt_zapasa_ti_pokr', (7, 3), 1, 100, 2, 0.05, 1)
    label(g, 'lbl_rashod_sloi', 'Расход', (8, 0))
    for col, layer in enumerate(LAYERS, 1):
        g.widget('QLineEdit', 'le_ins_%s_sloy_rashod' % layer, (8, col), alignment=ALIGN_RIGHT_VCENTER)
    label(g, 'lbl_pokritie', 'Покрытие', (10, 0))
    g.widget('QComboBox', 'cmbx_pokritie', (10, 1, 1, 2), editable=True, maxVisibleItems=40,
             currentText='Без защитного покровного слоя', currentIndex=0,
             _items=['Без защитного покровного слоя', 'Рекомендуется защитное покрытие', 'Сталь', 'ПВХ лист',
                     'Стеклоткань', 'Краска'])
    h = g.layout('QHBoxLayout', 'horizontalLayout_rashod_pokritija', (10, 3))
    label(h, 'lbl_rashod_pokritija', 'Расход', alignment=ALIGN_RIGHT_VCENTER)
    h.widget('QLineEdit', 'rashod_pokritija', alignment=ALIGN_RIGHT_VCENTER, readOnly=True)

    g = v.layout('QGridLayout', 'gridLayout_aksessuari')
    label(g, 'lbl_aksessuari', 'Аксессуары для монтажа', (0, 0, 1, 5), alignment=ALIGN_CENTER, **HEADING_RESULT)
    label(g, 'lbl_kt_zapasa_akses', 'Коэффициент запаса на расход аксессуаров для монтажа', (2, 0, 1, 4),
          font=FONT_7, alignment=ALIGN_RIGHT_VCENTER)
    dspin(g, 'kt_zapasa_akses', (2, 4), 1, 100, 2, 0.05, 1)
    quantity = {'alignment': ALIGN_RIGHT_VCENTER, 'readOnly': True}
    caption(g, 'lbl_rashod_kley', 'Расход клея', (3, 0))
    g.widget('QCheckBox', 'chb_kley_ploshad', (3, 1), text='по площади')
    g.widget('QCheckBox', 'chb_kley_prod', (3, 2), text='прод. швы', checked=True)
    g.widget('QCheckBox', 'chb_kley_poper', (3, 3), text='попер. швы', checked=True)
    g.widget('QLineEdit', 'rashod_kley', (3, 4), minimumSize=(75, 0), maximumSize=(75, QWIDGETSIZE_MAX),
             text='2,26 л', **quantity)
    caption(g, 'lbl_rashod_lenta', 'Расход ленты на наружном слое', (4, 0, 1, 2))
    g.widget('QCheckBox', 'chb_lenta_prod', (4, 2), text='прод. швы', checked=True)
    g.widget('QCheckBox', 'chb_lenta_poper', (4, 3), text='попер. швы', checked=True)
    g.widget('QLineEdit', 'rashod_lenta', (4, 4), minimumSize=(75, 0), maximumSize=(75, QWIDGETSIZE_MAX),
             text='148 м', **quantity)
    caption(g, 'lbl_klipsi', 'Клипсы', (5, 0))
    g.widget('QCheckBox', 'chb_klipsi_ispolzovat', (5, 1), text='использовать', checked=True)
    g.widget('QLineEdit', 'rashod_klipsi', (5, 4), maximumSize=(75, QWIDGETSIZE_MAX), text='500 шт', **quantity)

    label(v, 'lbl_rezultat_rascheta', 'Результат расчета', alignment=ALIGN_CENTER, **HEADING_RESULT)
    v.widget('QTextEdit', 'rezultati_raschetov_total')


# ---------------------------------------------------------------------------------------------------
# The window: header bar, middle area with the page stacks, footer bar.
# ---------------------------------------------------------------------------------------------------

WHITE_TEXT = 'color:#ffffff;'
CONTACT_HTML = ('<html><head/><body><p><a href="https://corvana.example"><span style=" text-decoration: underline;'
                ' color:#ffffff;">corvana.example</span></a> — справка и обновления калькулятора</p></body></html>')


def tab_stack(lay, name, extra_props):
    w = lay.widget('QTabWidget', name, styleSheet='background:#fcfcfc;')
    prop(w, 'tabPosition', 'enum', 'QTabWidget::South')
    for key, kind, value in extra_props:
        prop(w, key, kind, value)
    prop(w, 'currentIndex', 'number', 0)
    return w


def build():
    ui = ET.Element('ui', version='4.0')
    _sub(ui, 'class', 'MainWindow')
    win = _sub(ui, 'widget', **{'class': 'QMainWindow', 'name': 'MainWindow'})
    prop(win, 'geometry', 'rect', (0, 0, 1058, 700))
    prop(win, 'minimumSize', 'size', (1024, 700))
    prop(win, 'windowTitle', 'string', 'Расчет теплоизоляции Corvana 3.062')
    prop(win, 'styleSheet', 'string_notr', '')

    central = widget(win, 'QWidget', 'centralWidget', styleSheet='background:#f0f0f0;')
    root = Layout(central, 'QVBoxLayout', 'verticalLayout', margins=(0, 0, 0, 0))

    # Header bar: logo, object-type tiles, placement tiles, location field.
    header = root.widget('QWidget', 'widget', minimumSize=(0, 85), maximumSize=(QWIDGETSIZE_MAX, 85),
                         styleSheet='background:#74b643;')
    hl = Layout(header, 'QHBoxLayout', 'horizontalLayout1', margins=(0, 5, 0, 5))
    label(hl, 'label', '', maximumSize=(80, QWIDGETSIZE_MAX), pixmap=':/images/logo/cv_logo_prog.png',
          alignment=ALIGN_LEFT_VCENTER)
    v = hl.layout('QVBoxLayout', 'verticalLayout_9')
    label(v, 'label_20', 'Тип объекта', font=BOLD, styleSheet=WHITE_TEXT, alignment=ALIGN_LEFT_TOP)
    h = v.layout('QHBoxLayout', 'horizontalLayout_tip_objecta')
    label(h, 'rw_tip_objecta_spisok', 'rw_tip_objecta_spisok', minimumSize=(0, 55))
    hl.widget('QFrame', 'line_8', styleSheet='background:#ffffff;', frameShape='QFrame::VLine',
              frameShadow='QFrame::Sunken')
    v = hl.layout('QVBoxLayout', 'verticalLayout_6')
    label(v, 'label_11', 'Размещение объекта', font=BOLD, styleSheet=WHITE_TEXT, alignment=ALIGN_LEFT_TOP)
    h = v.layout('QHBoxLayout', 'horizontalLayout_razmeshenie_objecta')
    label(h, 'rw_razmeshenie_objecta_spisok', 'rw_razmeshenie_objecta_spisok',
          sizePolicy=('Preferred', 'Preferred'), minimumSize=(0, 55))
    hl.widget('QFrame', 'line_9', styleSheet='background:#ffffff;', frameShape='QFrame::VLine',
              frameShadow='QFrame::Sunken')
    v = hl.layout('QVBoxLayout', 'verticalLayout_15', margins=(0, 0, 6, 0))
    label(v, 'label_27', 'Местоположение объекта', font={'pointsize': 8, 'bold': True}, styleSheet=WHITE_TEXT,
          alignment=ALIGN_LEFT_TOP)
    v.widget('QLineEdit', 'lned_mestopolojenie_obekta', sizePolicy=('Preferred', 'Fixed'), minimumSize=(200, 0),
             styleSheet='background:#ffffff;', text='Москва - Московская область')
    label(v, 'label_28', 'по СП 131.13330.2020', styleSheet=WHITE_TEXT)

    # Middle area: method tiles, method and object pages, results.
    mid = root.layout('QHBoxLayout', 'horizontalLayout_8')
    v = mid.layout('QVBoxLayout', 'verticalLayout_tip_rascheta', margins=(0, 0, 0, 6))
    label(v, 'rw_tip_rascheta_spisok_raschetov', '', sizePolicy=('Preferred', 'Preferred'), minimumSize=(75, 50),
          styleSheet='', pixmap=':/images/img_tw_rascheti/img_tw_rascheti_spisok_raschetov_gb.png',
          alignment=ALIGN_LEFT_TOP)
    v = mid.layout('QVBoxLayout', 'verticalLayout_4')
    tabs = tab_stack(v, 'rascheti_tab', [
        ('enabled', 'bool', True), ('iconSize', 'size', (16, 16)), ('elideMode', 'enum', 'Qt::ElideNone'),
        ('usesScrollButtons', 'bool', True), ('documentMode', 'bool', False), ('tabsClosable', 'bool', False),
        ('movable', 'bool', False)])
    for code, heading_top, rows in METHOD_PAGES:
        method_page(tabs, code, heading_top, rows)
    tabs = tab_stack(v, 'object_tab', [])
    object_pages(tabs)
    v = mid.layout('QVBoxLayout', 'verticalLayout_17', margins=(0, 0, 5, 0))
    tabs = tab_stack(v, 'itogi_tab', [
        ('usesScrollButtons', 'bool', True), ('documentMode', 'bool', False), ('tabsClosable', 'bool', False),
        ('movable', 'bool', False)])
    results_page(tabs)
    page(tabs, 'tab_6', 'Tab 2')

    # Footer bar: contact line and the report button.
    footer = root.widget('QWidget', 'widget1', minimumSize=(0, 33), maximumSize=(QWIDGETSIZE_MAX, 33),
                         styleSheet='background:#20344b;')
    fl = Layout(footer, 'QHBoxLayout', 'horizontalLayout_2', margins=(0, 5, 5, 5))
    label(fl, 'label_40', '', sizePolicy=('Minimum', 'Fixed'), minimumSize=(103, 0))
    fl.spacer('horizontalSpacer', 'h', 40, 20)
    label(fl, 'label_36', CONTACT_HTML, font=BOLD, styleSheet=WHITE_TEXT, openExternalLinks=True)
    fl.spacer('horizontalSpacer_2', 'h', 40, 20)
    fl.widget('QPushButton', 'pushButton', styleSheet='background:#ffffff;', text='Сохранить в Word')

    _sub(ui, 'layoutdefault', spacing=6, margin=11)
    _sub(ui, 'resources')
    _sub(ui, 'connections')
    groups = _sub(ui, 'buttongroups')
    for name in sorted(set(GROUPS.values())):
        _sub(groups, 'buttongroup', name=name)
    return ui


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'app', 'mainwindow.ui')
    ui = build()
    ET.indent(ui, space=' ')
    text = '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(ui, encoding='unicode') + '\n'
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
