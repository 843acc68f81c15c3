#include <QtTest>

#include <QCompleter>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringListModel>

#include <cmath>

#include "shell/climate_table.h"
#include "app/window/mainwindow.h"

struct MainWindowAccess
{
    static QVector<double> climate(const MainWindow &w)
    {
        return {w.sp_131_13330_2012_klimatologiya_table31_5, w.sp_131_13330_2012_klimatologiya_table31_12,
                w.sp_131_13330_2012_klimatologiya_table41_5, w.sp_131_13330_2012_klimatologiya_table51_14};
    }
    static QString mestopolojenie(const MainWindow &w) { return w.mestopolojenie_obekta; }
    static QCompleter *completer(const MainWindow &w) { return w.completer; }
    static QStringList country_list(MainWindow &w) { return w.get_country_list(); }
    static void lookup(MainWindow &w, const QString &text) { w.get_temperatures_from_selected_row(text); }
    // Every pass reads the cover type into `pokritie`; a sentinel there shows whether a pass ran.
    static void set_pokritie(MainWindow &w, const QString &code) { w.pokritie = code; }
    static QString pokritie(const MainWindow &w) { return w.pokritie; }
};

namespace {

// The settlements by region as the table holds them: first and last row (from 1), region, settlements.
struct region_rows
{
    int first;
    int last;
    const char *region;
    QVector<const char *> settlements;
};

const region_rows expected_regions[] = {
    {1, 1, "Республика Адыгея (Адыгея)", {"Майкоп"}},
    {2, 5, "Республика Алтай", {"Катанда", "Кош-Агач", "Онгудай", "Яйлю"}},
    {6, 13, "Алтайский край", {"Алейск", "Барнаул", "Бийск", "Змеиногорск", "Родино", "Рубцовск", "Славгород", "Тогул"}},
    {14, 31, "Амурская область", {"Архара", "Белогорск", "Благовещенск", "Бомнак", "Братолюбовка", "Бысса", "Ерофей Павлович", "Завитинск", "Зея", "Норск", "Поярково", "Свободный", "Сковородино", "Тында", "Усть-Нюкжа", "Черняево", "Шимановск", "Экимчан"}},
    {32, 39, "Архангельская область", {"Архангельск", "Емецк", "Каргополь", "Койнас", "Котлас", "Мезень", "Онега", "Шенкурск"}},
    {40, 41, "Астраханская область", {"Астрахань", "Верхний Баскунчак"}},
    {42, 46, "Республика Башкортостан", {"Белорецк", "Дуван", "Мелеуз", "Уфа", "Янаул"}},
    {47, 47, "Белгородская область", {"Белгород"}},
    {48, 48, "Брянская область", {"Брянск"}},
    {49, 58, "Республика Бурятия", {"Бабушкин", "Багдарин", "Баргузин", "Кяхта", "Монды", "Нижнеангарск", "Сосново-Озерское", "Уакит", "Улан-Удэ", "Хоринск"}},
    {59, 60, "Владимирская область", {"Владимир", "Муром"}},
    {61, 65, "Волгоградская область", {"Волгоград", "Камышин", "Котельниково", "Новоаннинский", "Эльтон"}},
    {66, 70, "Вологодская область", {"Бабаево", "Вологда", "Вытегра", "Никольск", "Тотьма"}},
    {71, 71, "Воронежская область", {"Воронеж"}},
    {72, 74, "Республика Дагестан", {"Дербент", "Махачкала", "Терекли-Мектеб"}},
    {75, 77, "Еврейская автономная область", {"Биробиджан", "Екатерино-Никольское", "Облучье"}},
    {78, 92, "Забайкальский край", {"Агинское", "Акша", "Александровский Завод", "Борзя", "Дарасун", "Калакан", "Красный Чикой", "Могоча", "Нерчинск", "Нерчинский Завод", "Средний Калар", "Тунгокочен", "Тупик", "Чара", "Чита"}},
    {93, 94, "Ивановская область", {"Иваново", "Кинешма"}},
    {95, 95, "Республика Ингушетия", {"Магас"}},
    {96, 118, "Иркутская область", {"Алыгджер", "Байкальск", "Бодайбо", "Братск", "Верхне-Марково", "Верхняя Гутара", "Ербогачен", "Ершово", "Жигалово", "Зима", "Ика", "Иркутск", "Киренск", "Мама", "Наканно", "Непа", "Орлинга", "Перевоз", "Преображенка", "Тайшет", "Тулун", "Усть-Ордынский", "Чечуйск"}},
    {119, 119, "Кабардино-Балкарская Республика", {"Нальчик"}},
    {120, 120, "Калининградская область", {"Калининград"}},
    {121, 121, "Республика Калмыкия", {"Элиста"}},
    {122, 122, "Калужская область", {"Калуга"}},
    {123, 140, "Камчатский край", {"Апука", "Большерецк", "Ича", "Ключи", "Козыревск", "Корф", "Кроноки", "Лопатка, мыс", "Мильково", "Начики", "о.Беринга", "Оссора", "Петропавловск-Камчатский", "Семлячики", "Соболево", "Усть-Воямполка", "Усть-Камчатск", "Усть-Хайрюзово"}},
    {141, 141, "Карачаево-Черкесская Республика", {"Черкесск"}},
    {142, 148, "Республика Карелия", {"Калевала", "Кемь", "Олонец", "Паданы", "Петрозаводск", "Реболы", "Сортавала"}},
    {149, 156, "Кемеровская область", {"Кемерово", "Киселевск", "Кондома", "Мариинск", "Тайга", "Тисуль", "Топки", "Усть-Кабырза"}},
    {157, 159, "Кировская область", {"Кильмезь", "Киров", "Нагорское"}},
    {160, 170, "Республика Коми", {"Вендинга", "Воркута", "Объячево", "Петрунь", "Печора", "Сыктывкар", "Троицко-Печорское", "Усть-Уса", "Усть-Цильма", "Усть-Щугор", "Ухта"}},
    {171, 173, "Костромская область", {"Кострома", "Чухлома", "Шарья"}},
    {174, 178, "Краснодарский край", {"Красная Поляна", "Краснодар", "Приморско-Ахтарск", "Сочи", "Тихорецк"}},
    {179, 199, "Красноярский край", {"Агата", "Ачинск", "Байкит", "Боготол", "Богучаны", "Ванавара", "Вельмо", "Верхнеимбатск", "Волочанка", "Диксон", "Дудинка", "Енисейск", "Игарка", "Канск", "Красноярск", "Минусинск", "Тура", "Туруханск", "Хатанга", "Челюскин, мыс", "Ярцево"}},
    {200, 206, "Республика Крым", {"Ай-Петри", "Керчь", "Клепинино", "Севастополь", "Симферополь", "Феодосия", "Ялта"}},
    {207, 207, "Курганская область", {"Курган"}},
    {208, 208, "Курская область", {"Курск"}},
    {209, 212, "Ленинградская область", {"Выборг", "Новая Ладога", "Санкт-Петербург", "Тихвин"}},
    {213, 213, "Липецкая область", {"Липецк"}},
    {214, 219, "Магаданская область", {"Брохово", "Магадан", "Омсукчан", "Палатка", "Среднекан", "Сусуман"}},
    {220, 220, "Республика Марий Эл", {"Йошкар-Ола"}},
    {221, 221, "Республика Мордовия", {"Саранск"}},
    {222, 229, "Московская область", {"Дмитров", "Кашира", "Можайск", "Москва", "Наро-Фоминск", "Новомосковский АО", "Троицкий АО", "Черусти"}},
    {230, 241, "Мурманская область", {"Вайда-Губа", "Кандалакша", "Ковдор", "Краснощелье", "Ловозеро", "Мончегорск", "Мурманск", "Ниванкюль", "Пялица", "о.Сосновец", "Териберка", "Умба"}},
    {242, 248, "Ненецкий автономный округ", {"Варандей", "Индига", "Канин Нос", "Коткино", "Нарьян-Мар", "Ходовариха", "Хоседа-Хард"}},
    {249, 251, "Нижегородская область", {"Арзамас", "Выкса", "Нижний Новгород"}},
    {252, 253, "Новгородская область", {"Боровичи", "Великий Новгород"}},
    {254, 262, "Новосибирская область", {"Барабинск", "Болотное", "Карасук", "Кочки", "Купино", "Кыштовка", "Новосибирск", "Татарск", "Чулым"}},
    {263, 266, "Омская область", {"Исиль-Куль", "Омск", "Тара", "Черлак"}},
    {267, 269, "Оренбургская область", {"Кувандык", "Оренбург", "Сорочинск"}},
    {270, 270, "Орловская область", {"Орел"}},
    {271, 272, "Пензенская область", {"Земетчино", "Пенза"}},
    {273, 276, "Пермский край", {"Бисер", "Ножовка", "Пермь", "Чердынь"}},
    {277, 292, "Приморский край", {"Агзу", "Анучино", "Астраханка", "Богополь", "Владивосток", "Дальнереченск", "Кировский", "Красный Яр", "Маргаритово", "Мельничное", "Партизанск", "Посьет", "Преображение", "Рудная Пристань", "Сосуново", "Чугуевка"}},
    {293, 294, "Псковская область", {"Великие Луки", "Псков"}},
    {295, 298, "Ростовская область", {"Гигант", "Миллерово", "Ростов-на-Дону", "Таганрог"}},
    {299, 299, "Рязанская область", {"Рязань"}},
    {300, 300, "Самарская область", {"Самара"}},
    {301, 303, "Саратовская область", {"Александров Гай", "Балашов", "Саратов"}},
    {304, 347, "Республика Саха (Якутия)", {"Алдан", "Амга", "Батамай", "Бердигястях", "Буяга", "Верхоянск", "Вилюйск", "Витим", "Джалинда", "Джарджан", "Джикимда", "Жиганск", "Зырянка", "Исить", "Иэма", "Крест-Хальджай", "Кюсюр", "Ленск", "Мирный", "Нагорный", "Нера", "Нюрба", "Оймякон", "Олекминск", "Оленек", "Охотский Перевоз", "Сангар", "Саскылах", "Среднеколымск", "Сунтар", "Сухана", "Токо", "Томмот", "Томпо", "Туой-Хая", "Тяня", "Усть-Мая", "Усть-Миль", "Усть-Мома", "Чульман", "Чурапча", "Шелагонцы", "Эйк", "Якутск"}},
    {348, 360, "Сахалинская область", {"Александровск- Сахалинский", "Долинск", "Корсаков", "Курильск", "Макаров", "Невельск", "Ноглики", "Оха", "Погиби", "Поронайск", "Холмск", "Южно-Курильск", "Южно-Сахалинск"}},
    {361, 366, "Свердловская область", {"Верхотурье", "Екатеринбург", "Ивдель", "Каменск-Уральский", "Туринск", "Шамары"}},
    {367, 367, "Республика Северная Осетия - Алания", {"Владикавказ"}},
    {368, 369, "Смоленская область", {"Вязьма", "Смоленск"}},
    {370, 374, "Ставропольский край", {"Арзгир", "Кисловодск", "Минеральные Воды", "Невинномысск", "Ставрополь"}},
    {375, 375, "Тамбовская область", {"Тамбов"}},
    {376, 378, "Республика Татарстан (Татарстан)", {"Бугульма", "Елабуга", "Казань"}},
    {379, 381, "Тверская область", {"Бежецк", "Старица", "Тверь"}},
    {382, 386, "Томская область", {"Александровское", "Колпашево", "Средний Васюган", "Томск", "Усть-Озерное"}},
    {387, 387, "Тульская область", {"Тула"}},
    {388, 388, "Республика Тыва", {"Кызыл"}},
    {389, 391, "Тюменская область", {"Демьянское", "Тобольск", "Тюмень"}},
    {392, 394, "Удмуртская Республика", {"Глазов", "Ижевск", "Сарапул"}},
    {395, 396, "Ульяновская область", {"Сурское", "Ульяновск"}},
    {397, 412, "Хабаровский край", {"Аян", "Байдуков", "Бикин", "Вяземский", "Гвасюги", "Джаорэ", "Им. Полины Осипенко", "Комсомольск-на-Амуре", "Нижнетамбовское", "Николаевск-на-Амуре", "Охотск", "Советская Гавань", "Софийский Прииск", "Троицкое", "Хабаровск", "Чумикан"}},
    {413, 414, "Республика Хакасия", {"Абакан", "Шира"}},
    {415, 422, "Ханты-Мансийский автономный округ - Югра", {"Березово", "Кондинское", "Леуши", "Октябрьское", "Сосьва", "Сургут", "Угут", "Ханты-Мансийск"}},
    {423, 425, "Челябинская область", {"Верхнеуральск", "Нязепетровск", "Челябинск"}},
    {426, 426, "Чеченская Республика", {"Грозный"}},
    {427, 428, "Чувашская Республика - Чувашия", {"Порецкое", "Чебоксары"}},
    {429, 435, "Чукотский автономный округ", {"Анадырь", "Березово", "Марково", "Омолон", "Островное", "Усть-Олой", "Эньмувеем"}},
    {436, 440, "Ямало-Ненецкий автономный округ", {"Марресаля", "Надым", "Салехард", "Тарко-Сале", "Уренгой"}},
    {441, 441, "Ярославская область", {"Ярославль"}},
};

QStringList expected_names()
{
    QStringList names;
    for (const region_rows &region : expected_regions) {
        for (const char *settlement : region.settlements)
            names.append(QString::fromUtf8(settlement) + QStringLiteral(" - ") + QString::fromUtf8(region.region));
    }
    return names;
}

QString row_text(const climate_row &row)
{
    return QStringList(row.toList()).join(QLatin1Char('|'));
}

const QVector<double> moscow{-26.0, -2.2, 24.5, 5.6};
const QString moscow_name = QString::fromUtf8("Москва - Московская область");

QStringList completions(QCompleter *completer)
{
    QStringList shown;
    QAbstractItemModel *model = completer->completionModel();
    for (int i = 0; i < model->rowCount(); ++i)
        shown.append(model->index(i, 0).data().toString());
    return shown;
}

// Types text key by key as a user does (QTest::keyClicks knows only ASCII keys).
void type_into(QLineEdit *field, const QString &text)
{
    field->clear();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    }
}

} // namespace

class tst_climate : public QObject
{
    Q_OBJECT
private slots:
    // ---- the table as constant data ----

    void table_holds_441_unique_names_in_order()
    {
        const QVector<climate_row> rows = climate_table_rows();
        QCOMPARE(rows.size(), 441);
        int next_row = 1;
        for (const region_rows &region : expected_regions) {
            QCOMPARE(region.first, next_row);
            QCOMPARE(region.last - region.first + 1, region.settlements.size());
            next_row = region.last + 1;
        }
        QCOMPARE(next_row, 442);
        const QStringList expected = expected_names();
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), 5);
            QVERIFY2(rows[i][0] == expected[i], qPrintable(QStringLiteral("row %1: %2").arg(i + 1).arg(rows[i][0])));
        }
        QCOMPARE(climate_row_names(rows), expected);
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), 441);
    }

    void names_use_only_the_allowed_characters()
    {
        // Cyrillic letters without yo, blank, hyphen-minus, comma, full stop and parentheses.
        const QRegularExpression allowed(QStringLiteral("^[\\x{0410}-\\x{044F} ,.()-]+$"));
        for (const climate_row &row : climate_table_rows()) {
            const QString &name = row[0];
            QVERIFY2(allowed.match(name).hasMatch(), qPrintable(name));
            QVERIFY2(name == name.trimmed() && !name.contains(QStringLiteral("  ")), qPrintable(name));
            QVERIFY2(name.contains(QStringLiteral(" - ")), qPrintable(name));
        }
    }

    void telling_rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("row 1") << 1 << QString::fromUtf8("Майкоп - Республика Адыгея (Адыгея)") << QStringList{"-16.0", "2.5", "30.1", "11.7"};
        QTest::newRow("row 74") << 74 << QString::fromUtf8("Терекли-Мектеб - Республика Дагестан") << QStringList{"-17.0", "1.4", "32.9", "11.6"};
        QTest::newRow("row 177") << 177 << QString::fromUtf8("Сочи - Краснодарский край") << QStringList{"-3.0", "6.6", "28.2", "14.3"};
        QTest::newRow("row 198") << 198 << QString::fromUtf8("Челюскин, мыс - Красноярский край") << QStringList{"-41.0", "-14.7", "3.1", "-14.6"};
        QTest::newRow("row 225") << 225 << QString::fromUtf8("Москва - Московская область") << QStringList{"-26.0", "-2.2", "24.5", "5.6"};
        QTest::newRow("row 326") << 326 << QString::fromUtf8("Оймякон - Республика Саха (Якутия)") << QStringList{"-59.0", "-25.2", "22.6", "-15.6"};
        QTest::newRow("row 370") << 370 << QString::fromUtf8("Арзгир - Ставропольский край") << QStringList{"-20.0", "0.3", "32.9", "10.8"};
        QTest::newRow("row 441") << 441 << QString::fromUtf8("Ярославль - Ярославская область") << QStringList{"-29.0", "-3.5", "24.6", "4.3"};
    }
    void telling_rows()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        const climate_row stored = climate_table_rows().at(row - 1);
        QCOMPARE(stored[0], name);
        QCOMPARE(QStringList(stored.mid(1).toList()), values);
    }

    // Text form, ranges (reached exactly at the ends), whole degrees in column 1, and the order
    // column 1 < column 2 < column 4 < column 3 in every row.
    void values_lie_in_their_ranges_and_order()
    {
        const QRegularExpression one_decimal(QStringLiteral("^-?\\d+\\.\\d$"));
        const double low[4] = {-59.0, -25.2, 3.1, -15.6};
        const double high[4] = {-3.0, 6.6, 32.9, 14.3};
        double seen_low[4] = {1e9, 1e9, 1e9, 1e9};
        double seen_high[4] = {-1e9, -1e9, -1e9, -1e9};
        for (const climate_row &row : climate_table_rows()) {
            double v[4];
            for (int c = 0; c < 4; ++c) {
                const QString &text = row[c + 1];
                QVERIFY2(one_decimal.match(text).hasMatch(), qPrintable(row_text(row)));
                bool ok = false;
                v[c] = text.toDouble(&ok);
                QVERIFY2(ok && v[c] >= low[c] && v[c] <= high[c], qPrintable(row_text(row)));
                seen_low[c] = std::min(seen_low[c], v[c]);
                seen_high[c] = std::max(seen_high[c], v[c]);
            }
            QVERIFY2(row[1].endsWith(QStringLiteral(".0")), qPrintable(row_text(row)));
            QVERIFY2(v[0] < v[1] && v[1] < v[3] && v[3] < v[2], qPrintable(row_text(row)));
        }
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(seen_low[c], low[c]);
            QCOMPARE(seen_high[c], high[c]);
        }
    }

    // The compiled table is the data file, row for row, wherever the file is beside the repository.
    void table_matches_the_data_file()
    {
        const QString path = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(
            QStringLiteral("../../shared/data/climate.tsv"));
        QFile file(path);
        if (!file.open(QFile::ReadOnly | QFile::Text))
            QSKIP("climate.tsv is not beside the repository");
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeFirst(); // header
        const QVector<climate_row> rows = climate_table_rows();
        QCOMPARE(lines.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(row_text(rows[i]), QStringList(lines[i].split(QLatin1Char('\t')).mid(0, 5)).join(QLatin1Char('|')));
    }

    // ---- the lookup ----

    void lookup_matches_whole_names_exactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVector<double>>("values");
        const QVector<double> none;
        QTest::newRow("default settlement") << moscow_name << true << moscow;
        QTest::newRow("lower case") << moscow_name.toLower() << false << none;
        QTest::newRow("empty") << QString() << false << none;
        QTest::newRow("prefix only") << QString::fromUtf8("Москва") << false << none;
        QTest::newRow("trailing blank") << moscow_name + QLatin1Char(' ') << false << none;
        QTest::newRow("Berezovo, Yugra") << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра") << true << QVector<double>{-42.0, -9.7, 21.4, -3.2};
        QTest::newRow("Berezovo, Chukotka") << QString::fromUtf8("Березово - Чукотский автономный округ") << true << QVector<double>{-50.0, -14.5, 18.3, -8.9};
        QTest::newRow("Oymyakon") << QString::fromUtf8("Оймякон - Республика Саха (Якутия)") << true << QVector<double>{-59.0, -25.2, 22.6, -15.6};
        QTest::newRow("comma in the name") << QString::fromUtf8("Лопатка, мыс - Камчатский край") << true << QVector<double>{};
        QTest::newRow("hyphen then blank") << QString::fromUtf8("Александровск- Сахалинский - Сахалинская область") << true << QVector<double>{};
        QTest::newRow("island prefix") << QString::fromUtf8("о.Беринга - Камчатский край") << true << QVector<double>{};
        QTest::newRow("island prefix with a blank") << QString::fromUtf8("о. Беринга - Камчатский край") << false << none;
    }
    void lookup_matches_whole_names_exactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QVector<double>, values);
        climate_values got;
        got.table31_5 = 100;
        QCOMPARE(climate_lookup(climate_table_rows(), text, &got), found);
        if (!found)
            QCOMPARE(got.table31_5, 100.0); // untouched
        if (!values.isEmpty())
            QCOMPARE((QVector<double>{got.table31_5, got.table31_12, got.table41_5, got.table51_14}), values);
    }

    // ---- through the window ----

    void window_starts_with_the_default_settlement()
    {
        MainWindow w;
        QCOMPARE(MainWindowAccess::climate(w), moscow);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), moscow_name);
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QVERIFY(field);
        QCOMPARE(field->text(), moscow_name);
        QCOMPARE(MainWindowAccess::country_list(w), expected_names());
    }

    void completer_settings()
    {
        MainWindow w;
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        QVERIFY(completer);
        QCOMPARE(field->completer(), completer);
        QCOMPARE(completer->parent(), &w);
        QVERIFY(completer->objectName() != QLatin1String("completer"));
        QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(completer->maxVisibleItems(), 10);
        QVERIFY(completer->wrapAround());
        QCOMPARE(completer->modelSorting(), QCompleter::UnsortedModel);
        QCOMPARE(completer->filterMode(), Qt::MatchStartsWith);
        QCOMPARE(completer->completionColumn(), 0);
        auto *model = qobject_cast<QStringListModel *>(completer->model());
        QVERIFY(model);
        QCOMPARE(model->stringList(), expected_names());
    }

    void typing_offers_the_matching_rows_in_table_order_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("моск") << QString::fromUtf8("моск") << 1 << moscow_name << moscow_name;
        QTest::newRow("усть") << QString::fromUtf8("усть") << 14 << QString::fromUtf8("Усть-Нюкжа - Амурская область")
                              << QString::fromUtf8("Усть-Олой - Чукотский автономный округ");
        QTest::newRow("Берез") << QString::fromUtf8("Берез") << 2
                               << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра")
                               << QString::fromUtf8("Березово - Чукотский автономный округ");
    }
    void typing_offers_the_matching_rows_in_table_order()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        type_into(field, typed);
        const QStringList shown = completions(completer);
        QCOMPARE(shown.size(), count);
        QCOMPARE(shown.first(), first);
        QCOMPARE(shown.last(), last);
        QStringList in_table_order = expected_names().filter(QRegularExpression(
            QStringLiteral("^") + QRegularExpression::escape(typed), QRegularExpression::CaseInsensitiveOption));
        QCOMPARE(shown, in_table_order);
        QVERIFY(completer->popup()->isVisible());
    }

    // Picking a row from the popup, by keyboard or mouse, loads that row and runs a pass.
    void picking_a_row_loads_it_and_runs_a_pass_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("by_mouse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<double>>("values");
        QTest::newRow("Oymyakon by keyboard") << QString::fromUtf8("оймя") << 0 << false
                                              << QString::fromUtf8("Оймякон - Республика Саха (Якутия)")
                                              << QVector<double>{-59.0, -25.2, 22.6, -15.6};
        QTest::newRow("Berezovo Yugra by keyboard") << QString::fromUtf8("Берез") << 0 << false
                                                    << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра")
                                                    << QVector<double>{-42.0, -9.7, 21.4, -3.2};
        QTest::newRow("Berezovo Chukotka by mouse") << QString::fromUtf8("берез") << 1 << true
                                                    << QString::fromUtf8("Березово - Чукотский автономный округ")
                                                    << QVector<double>{-50.0, -14.5, 18.3, -8.9};
    }
    void picking_a_row_loads_it_and_runs_a_pass()
    {
        QFETCH(QString, typed);
        QFETCH(int, pick);
        QFETCH(bool, by_mouse);
        QFETCH(QString, name);
        QFETCH(QVector<double>, values);
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        QSignalSpy activated(completer, QOverload<const QString &>::of(&QCompleter::activated));
        type_into(field, typed);
        QAbstractItemView *popup = completer->popup();
        QVERIFY(popup->isVisible());
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        if (by_mouse) {
            const QModelIndex index = popup->model()->index(pick, 0);
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
        } else {
            for (int i = 0; i <= pick; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        }
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toString(), name);
        QCOMPARE(field->text(), name);
        QCOMPARE(MainWindowAccess::climate(w), values);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), name);
        QVERIFY(MainWindowAccess::pokritie(w) != QLatin1String("no pass yet"));
    }

    // A whole name typed but not picked loads nothing and runs no pass.
    void typed_but_unpicked_name_changes_nothing()
    {
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QSignalSpy activated(MainWindowAccess::completer(w), QOverload<const QString &>::of(&QCompleter::activated));
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        type_into(field, QString::fromUtf8("Оймякон - Республика Саха (Якутия)"));
        QCOMPARE(activated.count(), 0);
        QCOMPARE(MainWindowAccess::climate(w), moscow);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), moscow_name);
        QCOMPARE(MainWindowAccess::pokritie(w), QStringLiteral("no pass yet"));
    }

    void lookup_of_no_row_changes_nothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << moscow_name.toLower();
        QTest::newRow("unknown") << QStringLiteral("Atlantis");
    }
    void lookup_of_no_row_changes_nothing()
    {
        QFETCH(QString, text);
        MainWindow w;
        MainWindowAccess::lookup(w, QString::fromUtf8("Сочи - Краснодарский край"));
        const QVector<double> sochi{-3.0, 6.6, 28.2, 14.3};
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        MainWindowAccess::lookup(w, text);
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), QString::fromUtf8("Сочи - Краснодарский край"));
    }
};

QTEST_MAIN(tst_climate)
#include "tst_climate.moc"
