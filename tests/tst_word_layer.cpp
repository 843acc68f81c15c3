#include <QtTest>

#include "document/noviy_fail.h"
#include "document/word_automation.h"
#include "folder_test_support.h"
#include "report_docx_reader.h"

#include <cerrno>
#include <memory>

// The word-processor layer on its own: scripted automation calls on the report template, the written
// .docx read back.

namespace {

const char *add_table = "Add(Range, NumRows, NumColumns, DefaultTableBehavior, AutoFitBehavior)";

struct sessiya
{
    std::unique_ptr<word_object> app{new word_object(QStringLiteral("Word.Application"))};
    word_object *doc = nullptr;

    word_object *range_of(const char *bookmark)
    {
        word_object *bookmarks = doc->querySubObject("Bookmarks()");
        word_object *b = bookmarks ? bookmarks->querySubObject("Item(Qstring)", QString::fromUtf8(bookmark)) : nullptr;
        return b ? b->querySubObject("Range") : nullptr;
    }
    word_object *table_at(const char *bookmark, const QVariant &rows, int columns)
    {
        word_object *range = range_of(bookmark);
        word_object *tables = doc->querySubObject("Tables()");
        return (range && tables) ? tables->querySubObject(add_table, range->asVariant(), rows, columns, 1, 1) : nullptr;
    }
    // Shows the application and returns the one file it wrote.
    QString show()
    {
        app->setProperty("Visible", true);
        const QStringList files = app->zapisannie_faili();
        return files.isEmpty() ? QString() : files.last();
    }
};

docx_test::body body_of(const QString &path)
{
    return docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
}

// The name a report is written under, before its ending and any " (2)".
QString osnova_otcheta()
{
    return QStringLiteral("Расчет теплоизоляции 2025-02-01 10-00-00");
}

// Someone else's file under the name a write tries first; the write must leave it as it was.
bool polozhit_chujoy_fail(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::WriteOnly) && f.write("chujoy") == 6;
}

bool chujoy_fail_cel(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) && f.readAll() == QByteArrayLiteral("chujoy");
}

} // namespace

class tst_word_layer : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;
    QList<QUrl> otkritie;
    QString shablon;

    sessiya novaya()
    {
        sessiya s;
        word_object *documents = s.app->querySubObject("Documents()");
        s.doc = documents ? documents->querySubObject("Add(QVariant)", shablon) : nullptr;
        return s;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(papka.isValid());
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
        shablon = papka.filePath(QStringLiteral("blank_new.dot"));
        QVERIFY(QFile::copy(QStringLiteral(":/blanks/blank_new.dot"), shablon));
    }

    void cleanupTestCase()
    {
        word_object::ustanovit_otkrivatel(nullptr);
        word_object::ustanovit_papku_dokumentov(QString());
    }

    // A test that stopped half way leaves its own folder or opener behind.
    void init()
    {
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
    }

    void template_unchanged_has_page_paragraphs_and_bookmarks()
    {
        sessiya s = novaya();
        QVERIFY(s.doc);
        const QString path = s.show();
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> files = docx_test::unzip(path);
        const docx_test::body b = docx_test::read_body(files.value(QStringLiteral("word/document.xml")));
        QVERIFY(b.ok);
        QCOMPARE(b.blocks.size(), 19);
        const QStringList texts = b.paragraph_texts();
        QCOMPARE(texts.at(0), QStringLiteral("Название проекта"));
        QCOMPARE(texts.at(2), QStringLiteral("Заголовок"));
        QCOMPARE(texts.at(7), QStringLiteral("Исходные_данные"));
        QCOMPARE(texts.at(10), QStringLiteral("Исходные_данные_таблица"));
        QCOMPARE(texts.at(13), QStringLiteral("Результаты"));
        QCOMPARE(texts.at(16), QStringLiteral("Результаты_таблица"));
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("."))).size(), 6);

        // Fonts: title band texts white and bold, 20 and 10 pt, centred; headings bold 12 pt; tables' places 10 pt.
        const docx_test::paragraph &p1 = b.blocks.at(0).p;
        QCOMPARE(p1.size, 40);
        QVERIFY(p1.bold);
        QCOMPARE(p1.color, QStringLiteral("FFFFFF"));
        QCOMPARE(p1.jc, QStringLiteral("center"));
        QVERIFY(p1.has_drawing);
        QCOMPARE(b.blocks.at(1).p.size, 20);
        QCOMPARE(b.blocks.at(2).p.size, 20);
        QCOMPARE(b.blocks.at(2).p.jc, QStringLiteral("center"));
        QCOMPARE(b.blocks.at(3).p.jc, QString());
        for (int i : {3, 4, 5, 6, 7, 13}) {
            QCOMPARE(b.blocks.at(i).p.size, 24);
            QVERIFY(b.blocks.at(i).p.bold);
        }
        for (int i : {8, 11, 12, 14, 17, 18}) {
            QCOMPARE(b.blocks.at(i).p.size, 24);
            QVERIFY(!b.blocks.at(i).p.bold);
        }
        for (int i : {9, 10, 15, 16})
            QCOMPARE(b.blocks.at(i).p.size, 20);

        const QMap<QString, QPair<int, int>> spans =
            docx_test::bookmark_spans(files.value(QStringLiteral("word/document.xml")));
        QCOMPARE(spans.size(), 5);
        QCOMPARE(spans.value(QStringLiteral("Заголовок")), qMakePair(2, 2));
        QCOMPARE(spans.value(QStringLiteral("Исходные_данные")), qMakePair(7, 7));
        QCOMPARE(spans.value(QStringLiteral("Исходные_данные_таблица")), qMakePair(9, 10));
        QCOMPARE(spans.value(QStringLiteral("Результаты")), qMakePair(13, 13));
        QCOMPARE(spans.value(QStringLiteral("Результаты_таблица")), qMakePair(15, 16));

        QCOMPARE(b.sectpr, QStringLiteral("w=11900 h=16840 top=2977 right=420 bottom=1440 left=709 header=227 "
                                          "footer=394 gutter=0 "));
        // The band: a rectangle in 120, 163, 52 behind the text; the letterhead picture in the header.
        const QByteArray doc_xml = files.value(QStringLiteral("word/document.xml"));
        QVERIFY(doc_xml.contains("behindDoc=\"1\""));
        QVERIFY(doc_xml.contains("<a:srgbClr val=\"78A334\"/>"));
        QVERIFY(files.value(QStringLiteral("word/header1.xml")).contains("r:embed=\"rId1\""));
        QVERIFY(files.value(QStringLiteral("word/media/letterhead.png")).startsWith("\x89PNG"));
        QVERIFY(!doc_xml.contains("<!--"));
    }

    // Every part parses, every relationship points at a part of the package, every part has a type.
    void package_is_valid()
    {
        sessiya s = novaya();
        QVERIFY(s.doc);
        QVERIFY(s.table_at("Результаты_таблица", 3, 3));
        const QMap<QString, QByteArray> files = docx_test::unzip(s.show());
        QVERIFY(files.contains(QStringLiteral("[Content_Types].xml")));
        QVERIFY(files.contains(QStringLiteral("_rels/.rels")));
        const QByteArray types = files.value(QStringLiteral("[Content_Types].xml"));
        QVERIFY(types.contains("PartName=\"/word/document.xml\" ContentType=\"application/"
                               "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\""));
        QVERIFY(types.contains("Extension=\"png\" ContentType=\"image/png\""));
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QString name = it.key();
            if (name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"))) {
                QXmlStreamReader r(it.value());
                while (!r.atEnd())
                    r.readNext();
                QVERIFY2(!r.hasError(), qPrintable(name + QStringLiteral(": ") + r.errorString()));
                if (name != QLatin1String("[Content_Types].xml") && !name.endsWith(QLatin1String(".rels")))
                    QVERIFY2(types.contains(("PartName=\"/" + name + "\"").toUtf8()), qPrintable(name));
            }
            if (!name.endsWith(QLatin1String(".rels")))
                continue;
            // word/_rels/document.xml.rels relates word/document.xml; targets are relative to word/.
            const QString folder = name.section(QLatin1Char('/'), 0, -3);
            QXmlStreamReader r(it.value());
            while (!r.atEnd()) {
                r.readNext();
                if (!r.isStartElement() || r.name() != QLatin1String("Relationship"))
                    continue;
                if (r.attributes().value(QLatin1String("TargetMode")) == QLatin1String("External"))
                    continue;
                const QString target = r.attributes().value(QLatin1String("Target")).toString();
                const QString full = QDir::cleanPath(folder.isEmpty() ? target : folder + QLatin1Char('/') + target);
                QVERIFY2(files.contains(full), qPrintable(name + QStringLiteral(" -> ") + full));
            }
        }
    }

    void bookmark_text_keeps_paragraph_format()
    {
        sessiya s = novaya();
        word_object *range = s.range_of("Заголовок");
        QVERIFY(range);
        QVERIFY(range->dynamicCall("Text", QStringLiteral("По заданной плотности теплового потока")).isValid());
        QVERIFY(s.range_of("Исходные_данные")->dynamicCall("Text", QStringLiteral("Исходные данные")).isValid());
        const docx_test::body b = body_of(s.show());
        QCOMPARE(b.blocks.size(), 19);
        const docx_test::paragraph &p = b.blocks.at(2).p;
        QCOMPARE(p.text, QStringLiteral("По заданной плотности теплового потока"));
        QVERIFY(p.bold);
        QCOMPARE(p.size, 20);
        QCOMPARE(p.color, QStringLiteral("FFFFFF"));
        QCOMPARE(p.jc, QStringLiteral("center"));
        QCOMPARE(b.blocks.at(7).p.text, QStringLiteral("Исходные данные"));
        QVERIFY(b.blocks.at(7).p.bold);
        QCOMPARE(b.blocks.at(0).p.text, QStringLiteral("Название проекта"));
    }

    void table_replaces_bookmark_paragraphs()
    {
        sessiya s = novaya();
        word_object *t = s.table_at("Исходные_данные_таблица", 12.0, 2);   // rows as a floating-point number
        QVERIFY(t);
        word_object *cell = t->querySubObject("Cell(Row, Column)", 12, 2);
        QVERIFY(cell);
        QVERIFY(!t->querySubObject("Cell(Row, Column)", 13, 1));
        QVERIFY(!t->querySubObject("Cell(Row, Column)", 1, 3));
        QVERIFY(!t->querySubObject("Cell(Row, Column)", 0, 1));
        // Its bookmark went with the paragraphs.
        QVERIFY(!s.doc->querySubObject("Bookmarks()")->querySubObject("Item(Qstring)",
                                                                       QStringLiteral("Исходные_данные_таблица")));
        const docx_test::body b = body_of(s.show());
        QCOMPARE(b.blocks.size(), 18);
        QVERIFY(b.blocks.at(9).is_table);
        QCOMPARE(b.blocks.at(9).rows.size(), 12);
        for (const auto &row : b.blocks.at(9).rows)
            QCOMPARE(row.size(), 2);
        QCOMPARE(b.blocks.at(10).p.text, QString());   // paragraph 12 follows the table
        QCOMPARE(b.blocks.at(12).p.text, QStringLiteral("Результаты"));
    }

    void refused_table_leaves_document_unchanged_data()
    {
        QTest::addColumn<QVariant>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("no rows (no method chosen: -1000 + 4)") << QVariant(-996.0) << 2;
        QTest::newRow("zero rows") << QVariant(0) << 3;
        QTest::newRow("zero columns") << QVariant(5) << 0;
        QTest::newRow("too many columns") << QVariant(5) << 64;
        QTest::newRow("too many rows") << QVariant(40000) << 2;
        QTest::newRow("not a number") << QVariant(QStringLiteral("много")) << 2;
        QTest::newRow("infinite") << QVariant(qInf()) << 2;
    }

    void refused_table_leaves_document_unchanged()
    {
        QFETCH(QVariant, rows);
        QFETCH(int, columns);
        sessiya s = novaya();
        QVERIFY(!s.table_at("Исходные_данные_таблица", rows, columns));
        // The bookmark and its paragraphs are still there for a second try.
        QVERIFY(s.table_at("Исходные_данные_таблица", 2, 2));
        const docx_test::body b = body_of(s.show());
        QCOMPARE(b.blocks.size(), 18);
        QVERIFY(b.blocks.at(9).is_table);
    }

    // Row 1: cells 1 and 2 merged, bold set before the texts; a shaded cell; cells addressed after the merge.
    void merge_bold_shading_and_cell_addressing()
    {
        sessiya s = novaya();
        word_object *t = s.table_at("Результаты_таблица", 3, 3);
        QVERIFY(t);
        word_object *c11 = t->querySubObject("Cell(Row, Column)", 1, 1);
        word_object *c12 = t->querySubObject("Cell(Row, Column)", 1, 2);
        QVERIFY(c11->dynamicCall("Merge(LPDISPATCH)", c12->asVariant()).isValid());
        QVERIFY(!t->querySubObject("Cell(Row, Column)", 1, 3));   // row 1 has two cells now
        for (int c : {1, 2})
            QVERIFY(t->querySubObject("Cell(Row, Column)", 1, c)->querySubObject("Range")->dynamicCall("SetBold(int)", true).isValid());
        QVERIFY(t->querySubObject("Cell(Row, Column)", 1, 1)->querySubObject("Range()")
                    ->dynamicCall("InsertAfter(Text)", QStringLiteral("Расчетная толщина теплоизоляции")).isValid());
        QVERIFY(t->querySubObject("Cell(Row, Column)", 1, 2)->querySubObject("Range()")
                    ->dynamicCall("InsertAfter(Text)", QStringLiteral("23.1 мм")).isValid());
        word_object *c22 = t->querySubObject("Cell(Row, Column)", 2, 2);
        QVERIFY(c22->querySubObject("Range()")->dynamicCall("InsertAfter(Text)", 1.15).isValid());
        QVERIFY(c22->querySubObject("Shading")->dynamicCall("SetBackgroundPatternColor(WdColor)",
                                                            QStringLiteral("wdColorGray20")).isValid());
        QVERIFY(t->querySubObject("Cell(Row, Column)", 2, 3)->querySubObject("Range()")
                    ->dynamicCall("InsertAfter(Text)", 1.0).isValid());
        // Merging across rows is not a horizontal merge.
        QVERIFY(!c22->dynamicCall("Merge(LPDISPATCH)", t->querySubObject("Cell(Row, Column)", 3, 2)->asVariant()).isValid());

        const docx_test::body b = body_of(s.show());
        const int ti = b.table_index(0);
        QVERIFY(ti >= 0);
        const auto &rows = b.blocks.at(ti).rows;
        QCOMPARE(rows.at(0).size(), 2);
        QCOMPARE(rows.at(0).at(0).span, 2);
        QCOMPARE(rows.at(0).at(0).text(), QStringLiteral("Расчетная толщина теплоизоляции"));
        QCOMPARE(rows.at(0).at(1).text(), QStringLiteral("23.1 мм"));
        QVERIFY(rows.at(0).at(0).paragraphs.at(0).bold);
        QVERIFY(rows.at(0).at(1).paragraphs.at(0).bold);
        QCOMPARE(rows.at(0).at(1).paragraphs.at(0).size, 20);   // the 10 pt of the bookmark's paragraph
        QCOMPARE(rows.at(1).size(), 3);
        QCOMPARE(rows.at(1).at(1).text(), QStringLiteral("1.15"));
        QVERIFY(!rows.at(1).at(1).paragraphs.at(0).bold);
        QCOMPARE(rows.at(1).at(2).text(), QStringLiteral("1"));
        int shaded = 0;
        for (const auto &row : rows)
            for (const auto &c : row)
                shaded += c.fill.isEmpty() ? 0 : 1;
        QCOMPARE(shaded, 1);
        QCOMPARE(rows.at(1).at(1).fill, QStringLiteral("CCCCCC"));
    }

    void merged_cells_keep_both_texts()
    {
        sessiya s = novaya();
        word_object *t = s.table_at("Результаты_таблица", 1, 3);
        t->querySubObject("Cell(Row, Column)", 1, 1)->querySubObject("Range()")->dynamicCall("InsertAfter(Text)", QStringLiteral("a"));
        t->querySubObject("Cell(Row, Column)", 1, 3)->querySubObject("Range()")->dynamicCall("InsertAfter(Text)", QStringLiteral("c"));
        word_object *first = t->querySubObject("Cell(Row, Column)", 1, 1);
        QVERIFY(first->dynamicCall("Merge(LPDISPATCH)", t->querySubObject("Cell(Row, Column)", 1, 3)->asVariant()).isValid());
        const docx_test::body b = body_of(s.show());
        QVERIFY(b.table_index(0) >= 0);
        const auto &row = b.blocks.at(b.table_index(0)).rows.at(0);
        QCOMPARE(row.size(), 1);
        QCOMPARE(row.at(0).span, 3);
        QCOMPARE(row.at(0).text(), QStringLiteral("a\rc"));
    }

    void insert_after_on_document_appends_to_last_paragraph()
    {
        sessiya s = novaya();
        word_object *range = s.doc->querySubObject("Range()");
        QVERIFY(range);
        QVERIFY(range->dynamicCall("InsertAfter(Text)", QStringLiteral("Расчет произведен 01.02.2025")).isValid());
        const docx_test::body b = body_of(s.show());
        QCOMPARE(b.blocks.size(), 19);
        QCOMPARE(b.blocks.last().p.text, QStringLiteral("Расчет произведен 01.02.2025"));
        QCOMPARE(b.blocks.last().p.size, 24);
        QVERIFY(!b.blocks.last().p.bold);
    }

    void awkward_texts_survive_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("markup characters") << QStringLiteral("<b>a</b> & \"b\" > c") << QStringLiteral("<b>a</b> & \"b\" > c");
        QTest::newRow("line feed") << QStringLiteral("Corvana R4 P-57 (25x57 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 10000")
                                   << QStringLiteral("Corvana R4 P-57 (25x57 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 10000");
        QTest::newRow("CR LF and CR") << QStringLiteral("a\r\nb\rc") << QStringLiteral("a\nb\nc");
        QTest::newRow("control characters dropped") << QStringLiteral("a\x01\x1f" "b\tc") << QStringLiteral("ab\tc");
        QTest::newRow("rich-text caption") << QStringLiteral("Плотность теплового потока, Вт/м<sup>2</sup>")
                                           << QStringLiteral("Плотность теплового потока, Вт/м<sup>2</sup>");
        QTest::newRow("degree and Cyrillic С") << QStringLiteral("Температура на поверхности изоляции, °С")
                                               << QStringLiteral("Температура на поверхности изоляции, °С");
    }

    void awkward_texts_survive()
    {
        QFETCH(QString, text);
        sessiya s = novaya();
        word_object *t = s.table_at("Результаты_таблица", 1, 1);
        QVERIFY(t->querySubObject("Cell(Row, Column)", 1, 1)->querySubObject("Range()")->dynamicCall("InsertAfter(Text)", text).isValid());
        QVERIFY(s.range_of("Заголовок")->dynamicCall("Text", text).isValid());
        const docx_test::body b = body_of(s.show());
        QVERIFY(b.ok);
        QVERIFY(b.table_index(0) >= 0);
        QTEST(b.blocks.at(b.table_index(0)).rows.at(0).at(0).text(), "stored");
        QTEST(b.blocks.at(2).p.text, "stored");
    }

    // A number handed to a cell prints through the program's figure printer with every digit a box can hold:
    // plain decimal, never an exponent or "-0", whatever the number.
    void numbers_print_as_plain_figures_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a temperature") << 90.0 << "90";
        QTest::newRow("a reserve factor") << 1.15 << "1.15";
        QTest::newRow("seven digits keep their tenth") << 123456.7 << "123456.7";
        QTest::newRow("1e-5") << 1e-5 << "0.00001";
        QTest::newRow("-1e-20") << -1e-20 << "-0.00000000000000000001";
        QTest::newRow("-0") << -0.0 << "0";
        QTest::newRow("1e20") << 1e20 << "100000000000000000000";
    }
    void numbers_print_as_plain_figures()
    {
        QFETCH(double, number);
        sessiya s = novaya();
        word_object *t = s.table_at("Результаты_таблица", 1, 1);
        QVERIFY(t->querySubObject("Cell(Row, Column)", 1, 1)->querySubObject("Range()")->dynamicCall("InsertAfter(Text)", number).isValid());
        const docx_test::body b = body_of(s.show());
        QVERIFY(b.ok);
        QTEST(b.blocks.at(b.table_index(0)).rows.at(0).at(0).text(), "stored");
    }

    void unknown_members_and_missing_targets_give_nothing()
    {
        sessiya s = novaya();
        QVERIFY(s.doc);
        QVERIFY(!s.app->querySubObject("Documents"));
        QVERIFY(!s.app->querySubObject("Quit()"));
        QVERIFY(!s.app->querySubObject("Documents()")->querySubObject("Add(QVariant)", QStringLiteral("/nonexistent/x.dot")));
        QVERIFY(!s.app->querySubObject("Documents()")->querySubObject("Add(QVariant)"));
        QVERIFY(!s.doc->querySubObject("Bookmarks()")->querySubObject("Item(Qstring)", QStringLiteral("Нет такой")));
        QVERIFY(!s.doc->querySubObject("Bookmarks()")->querySubObject("Item(QString)", QStringLiteral("Заголовок")));
        QVERIFY(!s.doc->querySubObject("Paragraphs()"));
        QVERIFY(!s.range_of("Заголовок")->dynamicCall("Delete()").isValid());
        QVERIFY(!s.range_of("Заголовок")->querySubObject("Range"));
        word_object *t = s.table_at("Результаты_таблица", 2, 2);
        QVERIFY(!t->querySubObject("Cell(Row, Column)", QStringLiteral("x"), 1));
        word_object *cell = t->querySubObject("Cell(Row, Column)", 1, 1);
        QVERIFY(!cell->querySubObject("Shading")->dynamicCall("SetBackgroundPatternColor(WdColor)", QStringLiteral("wdColorPink")).isValid());
        QVERIFY(!cell->dynamicCall("Merge(LPDISPATCH)", QVariant(5)).isValid());
        QVERIFY(!cell->dynamicCall("Merge(LPDISPATCH)", cell->asVariant()).isValid());
        // A table range is no place for a table.
        QVERIFY(!s.doc->querySubObject("Tables()")->querySubObject(add_table, cell->querySubObject("Range()")->asVariant(), 2, 2, 1, 1));

        word_object none(QStringLiteral("Other.Application"));
        QVERIFY(none.isNull());
        QVERIFY(!none.querySubObject("Documents()"));
        QVERIFY(!none.dynamicCall("Visible", true).isValid());
        none.setProperty("Visible", true);
        QVERIFY(none.zapisannie_faili().isEmpty());
    }

    void each_document_gets_its_own_file_and_is_opened()
    {
        otkritie.clear();
        sessiya a = novaya();
        sessiya b = novaya();
        const QString pa = a.show();
        const QString pb = b.show();
        QVERIFY(!pa.isEmpty());
        QVERIFY(!pb.isEmpty());
        QVERIFY(pa != pb);
        QCOMPARE(QFileInfo(pa).absolutePath(), QFileInfo(papka.path()).absoluteFilePath());
        QVERIFY(QFileInfo(pa).fileName().contains(QRegularExpression(
            QStringLiteral("^Расчет теплоизоляции \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?\\.docx$"))));
        QCOMPARE(otkritie, (QList<QUrl>{QUrl::fromLocalFile(pa), QUrl::fromLocalFile(pb)}));
        // Showing again writes nothing new.
        a.app->setProperty("Visible", true);
        QCOMPARE(a.app->zapisannie_faili().size(), 1);
        QVERIFY(a.app->isVisible());
    }

    void file_that_cannot_be_opened_or_written_is_reported()
    {
        word_object::ustanovit_otkrivatel([](const QUrl &) { return false; });
        sessiya a = novaya();
        const QString path = a.show();
        QVERIFY(QFile::exists(path));
        QCOMPARE(a.app->neotkritie_faili(), QStringList{path});
        QVERIFY(a.app->oshibka_zapisi().isEmpty());

        // Neither the documents folder nor the temporary folder can be used: nothing is written, and the
        // reason names the file tried in the documents folder.
        QTemporaryDir zdes;
        const QString net_papki = folder_test::path_under_a_file(papka.path());
        word_object::ustanovit_papku_dokumentov(net_papki);
        {
            folder_test::temp_folder_at tmp(folder_test::path_under_a_file(zdes.path()));
            sessiya b = novaya();
            QVERIFY(b.show().isEmpty());
            QVERIFY(b.app->oshibka_zapisi().startsWith(net_papki + QStringLiteral("/Расчет теплоизоляции ")));
            QVERIFY(b.app->oshibka_zapisi().endsWith(QStringLiteral(".docx: это не папка")));
            QVERIFY(b.app->zapisannie_faili().isEmpty());
            QVERIFY(!b.app->vo_vremennoy_papke());
        }

        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
    }

    // The documents folder is made when missing, as the user's own one is; one that cannot be made gives
    // way to the temporary folder, and the application says so.
    void unusable_documents_folder_gives_way_to_the_temporary_folder()
    {
        QTemporaryDir zdes;
        const QString vremennaya = zdes.filePath(QStringLiteral("vremennaya"));
        QVERIFY(QDir().mkpath(vremennaya));
        folder_test::temp_folder_at tmp(vremennaya);

        const QString novaya_papka = papka.filePath(QStringLiteral("net/takoy/papki"));
        word_object::ustanovit_papku_dokumentov(novaya_papka);
        sessiya a = novaya();
        const QString pa = a.show();
        QCOMPARE(QFileInfo(pa).absolutePath(), novaya_papka);
        QVERIFY(!a.app->vo_vremennoy_papke());

        word_object::ustanovit_papku_dokumentov(folder_test::path_under_a_file(papka.path()));
        otkritie.clear();
        sessiya b = novaya();
        const QString pb = b.show();
        word_object::ustanovit_papku_dokumentov(papka.path());
        QVERIFY(!pb.isEmpty());
        QCOMPARE(QFileInfo(pb).absolutePath(), vremennaya);
        QVERIFY(b.app->vo_vremennoy_papke());
        QVERIFY(b.app->oshibka_zapisi().isEmpty());
        QCOMPARE(otkritie, QList<QUrl>{QUrl::fromLocalFile(pb)});
        QVERIFY(body_of(pb).ok);
    }

    // A name is taken by whatever stands there; a link that points nowhere is neither followed nor
    // replaced. Each row: what stands under the first names, and the suffix of the name written.
    void taken_names_are_skipped_data()
    {
        QTest::addColumn<QStringList>("v_puti");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("a file") << QStringList{QStringLiteral("file")} << QStringLiteral(" (2)");
        QTest::newRow("a folder") << QStringList{QStringLiteral("folder")} << QStringLiteral(" (2)");
        QTest::newRow("a link to nowhere") << QStringList{QStringLiteral("dangling")} << QStringLiteral(" (2)");
        QTest::newRow("a link to a file") << QStringList{QStringLiteral("link")} << QStringLiteral(" (2)");
        QTest::newRow("all of them") << QStringList{QStringLiteral("dangling"), QStringLiteral("folder"),
                                                    QStringLiteral("file"), QStringLiteral("link")}
                                     << QStringLiteral(" (5)");
    }

    void taken_names_are_skipped()
    {
        QFETCH(QStringList, v_puti);
        QFETCH(QString, suffix);
        QTemporaryDir zdes;
        const QString osnova = osnova_otcheta();
        const QString nikuda = zdes.filePath(QStringLiteral("nikuda"));
        const QString chujoy = zdes.filePath(QStringLiteral("chujoy.txt"));
        QFile c(chujoy);
        QVERIFY(c.open(QIODevice::WriteOnly) && c.write("chujoy") == 6);
        c.close();
        for (int i = 0; i < v_puti.size(); ++i) {
            const QString put = zdes.filePath(osnova + (i == 0 ? QString() : QStringLiteral(" (%1)").arg(i + 1))
                                              + QStringLiteral(".docx"));
            if (v_puti.at(i) == QLatin1String("file"))
                QVERIFY(QFile::copy(chujoy, put));
            else if (v_puti.at(i) == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(put));
            else if (v_puti.at(i) == QLatin1String("dangling"))
                QVERIFY(QFile::link(nikuda, put));
            else
                QVERIFY(QFile::link(chujoy, put));
        }

        QString oshibka;
        const QString put = zapisat_noviy_fail(zdes.path(), osnova, QByteArrayLiteral("docx"), &oshibka);
        QCOMPARE(oshibka, QString());
        QCOMPARE(put, zdes.filePath(osnova + suffix + QStringLiteral(".docx")));
        QFile f(put);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArrayLiteral("docx"));
        // What stood in the way is as it was: no link followed, no file overwritten.
        QVERIFY(!QFileInfo::exists(nikuda));
        QFile c2(chujoy);
        QVERIFY(c2.open(QIODevice::ReadOnly));
        QCOMPARE(c2.readAll(), QByteArrayLiteral("chujoy"));
    }

    void no_free_name_is_reported()
    {
        QTemporaryDir zdes;
        const QString osnova = osnova_otcheta();
        for (int n = 1; n <= 100; ++n) {
            QFile f(zdes.filePath(osnova + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + QStringLiteral(".docx")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString oshibka;
        QVERIFY(zapisat_noviy_fail(zdes.path(), osnova, QByteArrayLiteral("docx"), &oshibka).isEmpty());
        QCOMPARE(oshibka, zdes.path() + QStringLiteral(": нет свободного имени файла"));
        QCOMPARE(QDir(zdes.path()).entryList(QDir::Files).size(), 100);
    }

    // No folder at all is no folder: nothing goes into the current directory. The test stands in a fresh
    // folder of its own, so a stray file is seen here and cannot outlive the run.
    void empty_folder_writes_nothing()
    {
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        folder_test::current_folder_at tekushaya(zdes.path());
        QVERIFY(tekushaya.ok);
        QString oshibka;
        QVERIFY(zapisat_noviy_fail(QString(), osnova_otcheta(),
                                   QByteArrayLiteral("docx"), &oshibka).isEmpty());
        QCOMPARE(oshibka, QStringLiteral("папка не найдена"));
        QCOMPARE(folder_test::entries_in(zdes.path()), QStringList());
    }

    // A write that fails part way leaves no file behind: not the bytes that fitted, not an empty file, and
    // what stood under a taken name is as it was. The reason names the file tried. Each row: the size limit
    // on files, and whether the first name is taken.
    void write_cut_short_leaves_no_file_data()
    {
        QTest::addColumn<int>("predel");
        QTest::addColumn<bool>("imya_zanyato");
        QTest::newRow("part of it written") << 4096 << false;
        QTest::newRow("nothing written") << 0 << false;
        QTest::newRow("after a taken name") << 4096 << true;
    }

    void write_cut_short_leaves_no_file()
    {
        QFETCH(int, predel);
        QFETCH(bool, imya_zanyato);
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString osnova = osnova_otcheta();
        const QString zanyatoe = zdes.filePath(osnova + QStringLiteral(".docx"));
        if (imya_zanyato)
            QVERIFY(polozhit_chujoy_fail(zanyatoe));
        const QString probovali =
            imya_zanyato ? zdes.filePath(osnova + QStringLiteral(" (2).docx")) : zanyatoe;
        const QByteArray bytes(64 * 1024, 'x');

        QString oshibka;
        QString put;
        {
            folder_test::file_size_limit limit{rlim_t(predel)};
            QVERIFY(limit.ok);
            put = zapisat_noviy_fail(zdes.path(), osnova, bytes, &oshibka);
        }
        QCOMPARE(put, QString());
        QCOMPARE(oshibka, probovali + QStringLiteral(": файл слишком велик"));
        QVERIFY(!prichina_oshibki_zapisi(EFBIG).isEmpty());
        QCOMPARE(folder_test::entries_in(zdes.path()),
                 imya_zanyato ? QStringList{QFileInfo(zanyatoe).fileName()} : QStringList());
        if (imya_zanyato)
            QVERIFY(chujoy_fail_cel(zanyatoe));

        // The limit lifted, the same bytes go whole into the same folder.
        put = zapisat_noviy_fail(zdes.path(), osnova, bytes, &oshibka);
        QCOMPARE(put, probovali);
        QCOMPARE(QFileInfo(put).size(), qint64(bytes.size()));
    }

    // A file whose bytes all went out but whose close failed is not left behind: the reason names the file,
    // and what stood under a taken name is as it was. A close cut off by a signal (EINTR) is no failure: the
    // descriptor is closed all the same and every byte went out before it, so the file stays whole, its path
    // comes back and no reason is given. Each row: the report or the template's copy, whether the first name
    // is taken, the error of the close, and its reason (none when the file stays).
    void file_whose_close_fails_is_removed_unless_interrupted_data()
    {
        QTest::addColumn<bool>("kopiya");
        QTest::addColumn<bool>("imya_zanyato");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("prichina");
        QTest::newRow("report, disk full") << false << false << int(ENOSPC) << QStringLiteral("на диске нет места");
        QTest::newRow("report, I/O error") << false << false << int(EIO) << QStringLiteral("ошибка ввода-вывода");
        QTest::newRow("report after a taken name") << false << true << int(ENOSPC) << QStringLiteral("на диске нет места");
        QTest::newRow("template copy") << true << false << int(EIO) << QStringLiteral("ошибка ввода-вывода");
        QTest::newRow("report, close interrupted") << false << false << int(EINTR) << QString();
        QTest::newRow("report after a taken name, close interrupted") << false << true << int(EINTR) << QString();
        QTest::newRow("template copy, close interrupted") << true << false << int(EINTR) << QString();
    }

    void file_whose_close_fails_is_removed_unless_interrupted()
    {
        QFETCH(bool, kopiya);
        QFETCH(bool, imya_zanyato);
        QFETCH(int, kod);
        QFETCH(QString, prichina);
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString osnova = osnova_otcheta();
        const QString zanyatoe = zdes.filePath(osnova + QStringLiteral(".docx"));
        if (imya_zanyato)
            QVERIFY(polozhit_chujoy_fail(zanyatoe));
        const QString probovali = kopiya ? zdes.filePath(QStringLiteral("blank_new.dot"))
                                  : imya_zanyato ? zdes.filePath(osnova + QStringLiteral(" (2).docx"))
                                                 : zanyatoe;

        // Bytes that differ from place to place, so a file cut or shifted anywhere shows.
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char('a' + i % 23);

        QString oshibka, zapisanniy;
        bool zapisan = false;
        {
            folder_test::close_fails zakritie(kopiya ? QByteArrayLiteral(".dot") : QByteArrayLiteral(".docx"), kod);
            if (kopiya) {
                zapisan = zapisat_kopiyu(probovali, bytes, &oshibka);
            } else {
                zapisanniy = zapisat_noviy_fail(zdes.path(), osnova, bytes, &oshibka);
                zapisan = !zapisanniy.isEmpty();
            }
            QCOMPARE(zakritie.times(), 1);
        }
        QStringList ostalis = imya_zanyato ? QStringList{QFileInfo(zanyatoe).fileName()} : QStringList();
        if (!prichina.isEmpty()) {
            QVERIFY(!zapisan);
            QCOMPARE(oshibka, probovali + QStringLiteral(": ") + prichina);
        } else {
            QVERIFY2(zapisan, qPrintable(oshibka));
            QCOMPARE(oshibka, QString());
            if (!kopiya)
                QCOMPARE(zapisanniy, probovali);
            QFile f(probovali);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
            ostalis << QFileInfo(probovali).fileName();
            ostalis.sort();
        }
        QCOMPARE(folder_test::entries_in(zdes.path()), ostalis);
        if (imya_zanyato)
            QVERIFY(chujoy_fail_cel(zanyatoe));
    }

    // The template's private folder and its copy. A parent that is no folder gives the parent and the
    // reason and makes nothing (no parent at all makes nothing in the current directory, where the test
    // stands in a folder of its own); a copy cut short gives the file and the reason and leaves no part of it; a
    // copy written whole holds the bytes given, read-only, in a folder of the process's own. Gone, the folder
    // takes everything in it along. Each row: what the parent is, the size limit on files (-1 for none), and
    // the reason expected (none when the copy is written).
    void private_folder_and_copy_data()
    {
        QTest::addColumn<QString>("roditel");
        QTest::addColumn<int>("predel");
        QTest::addColumn<QString>("prichina");
        QTest::newRow("a file as parent") << QStringLiteral("file") << -1 << QStringLiteral("это не папка");
        QTest::newRow("missing parent") << QStringLiteral("missing") << -1 << QStringLiteral("папка не найдена");
        QTest::newRow("no parent") << QStringLiteral("none") << -1 << QStringLiteral("папка не найдена");
        QTest::newRow("copy cut short") << QStringLiteral("folder") << 4096 << QStringLiteral("файл слишком велик");
        QTest::newRow("copy written whole") << QStringLiteral("folder") << -1 << QString();
    }

    void private_folder_and_copy()
    {
        QFETCH(QString, roditel);
        QFETCH(int, predel);
        QFETCH(QString, prichina);
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        folder_test::current_folder_at tekushaya(zdes.path());
        QVERIFY(tekushaya.ok);
        QString put = zdes.path();
        if (roditel == QLatin1String("file"))
            put = QFileInfo(folder_test::path_under_a_file(zdes.path())).path();
        else if (roditel == QLatin1String("missing"))
            put = zdes.filePath(QStringLiteral("net_papki"));
        else if (roditel == QLatin1String("none"))
            put = QString();
        const QStringList bilo = folder_test::entries_in(zdes.path());
        QFile resurs(QStringLiteral(":/blanks/blank_new.dot"));
        QVERIFY(resurs.open(QIODevice::ReadOnly));
        const QByteArray bytes = resurs.readAll();
        QVERIFY(bytes.size() > 4096);

        {
            lichnaya_papka papka_kopii(put);
            if (roditel != QLatin1String("folder")) {
                QCOMPARE(papka_kopii.put(), QString());
                QCOMPARE(papka_kopii.oshibka(), (put.isEmpty() ? QString() : put + QStringLiteral(": ")) + prichina);
                QCOMPARE(folder_test::entries_in(zdes.path()), bilo);
                return;
            }
            QVERIFY2(!papka_kopii.put().isEmpty(), qPrintable(papka_kopii.oshibka()));
            QCOMPARE(QFileInfo(papka_kopii.put()).path(), put);
            const QFile::Permissions vse = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFileInfo(papka_kopii.put()).permissions() & vse,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

            const QString kopiya = papka_kopii.put() + QStringLiteral("/blank_new.dot");
            QString oshibka;
            bool zapisana = false;
            {
                folder_test::file_size_limit limit{predel < 0 ? RLIM_INFINITY : rlim_t(predel)};
                QVERIFY(limit.ok);
                zapisana = zapisat_kopiyu(kopiya, bytes, &oshibka);
            }
            if (!prichina.isEmpty()) {
                QVERIFY(!zapisana);
                QCOMPARE(oshibka, kopiya + QStringLiteral(": ") + prichina);
                QCOMPARE(folder_test::entries_in(papka_kopii.put()), QStringList());
            } else {
                QVERIFY2(zapisana, qPrintable(oshibka));
                QFile f(kopiya);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), bytes);
                QCOMPARE(QFileInfo(kopiya).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                         QFile::Permissions());
                // A second copy under the same name is refused, and the first is as it was.
                QVERIFY(!zapisat_kopiyu(kopiya, QByteArrayLiteral("x"), &oshibka));
                QCOMPARE(oshibka, kopiya + QStringLiteral(": нет свободного имени файла"));
                QCOMPARE(QFileInfo(kopiya).size(), qint64(bytes.size()));
            }
            // Whatever else stands in it goes with the folder.
            QVERIFY(QDir(papka_kopii.put()).mkpath(QStringLiteral("vnutri/glubzhe")));
            QFile drugoy(papka_kopii.put() + QStringLiteral("/vnutri/glubzhe/fail"));
            QVERIFY(drugoy.open(QIODevice::WriteOnly) && drugoy.write("x") == 1);
        }
        QCOMPARE(folder_test::entries_in(zdes.path()), bilo);
    }

    // A private folder that could not be made removes nothing when it goes: an empty path would be the current
    // directory. The test stands in a folder of its own, under its temporary folder, holding one file, and
    // finds both there afterwards. Each row: what the parent is. The read-only row runs as an unprivileged
    // user, whom its permissions stop; the folder stood in may be changed by that user too.
    void failed_private_folder_removes_nothing_data()
    {
        QTest::addColumn<QString>("roditel");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("under a file") << QStringLiteral("under a file");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("none") << QString();
    }

    void failed_private_folder_removes_nothing()
    {
        QFETCH(QString, roditel);
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString tekushaya = folder_test::folder_with_a_file(zdes.filePath(QStringLiteral("rabochaya")));
        const QStringList bilo = folder_test::entries_in(tekushaya);
        QCOMPARE(bilo, QStringList{QStringLiteral("ostavit")});
        folder_test::current_folder_at v_tekushey(tekushaya);
        QVERIFY(v_tekushey.ok);

        QString put;
        if (roditel == QLatin1String("file"))
            put = QFileInfo(folder_test::path_under_a_file(zdes.path())).path();
        else if (roditel == QLatin1String("under a file"))
            put = folder_test::path_under_a_file(zdes.path());
        else if (roditel == QLatin1String("missing"))
            put = zdes.filePath(QStringLiteral("net_papki"));
        else if (roditel == QLatin1String("read-only"))
            put = folder_test::read_only_folder(zdes.path());
        {
            std::unique_ptr<folder_test::without_root> bez_root;
            if (roditel == QLatin1String("read-only")) {
                bez_root = std::make_unique<folder_test::without_root>();
                if (!bez_root->ok)
                    QSKIP("root cannot take an unprivileged user here, and folders made as root ignore permissions");
            }
            lichnaya_papka papka(put);
            QVERIFY2(papka.put().isEmpty(), qPrintable(papka.put()));
            QVERIFY(!papka.oshibka().isEmpty());
        }
        QCOMPARE(folder_test::entries_in(tekushaya), bilo);
    }

    // Every private folder takes a name no folder has: two alive at once in one parent are two folders, and a
    // folder left under the name an earlier one had (as a run cut off by a crash leaves it) stops no later
    // one, which leaves it and what it holds as they were.
    void private_folder_takes_a_fresh_name()
    {
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        QString ranshe;
        {
            lichnaya_papka pervaya(zdes.path());
            lichnaya_papka vtoraya(zdes.path());
            QVERIFY2(!pervaya.put().isEmpty(), qPrintable(pervaya.oshibka()));
            QVERIFY2(!vtoraya.put().isEmpty(), qPrintable(vtoraya.oshibka()));
            QVERIFY(pervaya.put() != vtoraya.put());
            QCOMPARE(QFileInfo(pervaya.put()).path(), zdes.path());
            QCOMPARE(QFileInfo(vtoraya.put()).path(), zdes.path());
            QCOMPARE(folder_test::entries_in(zdes.path()).size(), 2);
            ranshe = vtoraya.put();
        }
        QCOMPARE(folder_test::entries_in(zdes.path()), QStringList());

        QVERIFY(QDir().mkpath(ranshe));
        const QString chujoy = ranshe + QStringLiteral("/chujoy");
        QVERIFY(polozhit_chujoy_fail(chujoy));
        {
            lichnaya_papka novaya(zdes.path());
            QVERIFY2(!novaya.put().isEmpty(), qPrintable(novaya.oshibka()));
            QVERIFY(novaya.put() != ranshe);
            QCOMPARE(QFileInfo(novaya.put()).path(), zdes.path());
            QVERIFY(QFileInfo(novaya.put()).isDir());
            QCOMPARE(folder_test::entries_in(novaya.put()), QStringList());
        }
        QCOMPARE(folder_test::entries_in(zdes.path()), QStringList{QFileInfo(ranshe).fileName()});
        QCOMPARE(folder_test::entries_in(ranshe), QStringList{QStringLiteral("chujoy")});
        QVERIFY(chujoy_fail_cel(chujoy));
    }

    // A report is made as files are made, 0666 less the umask; the template's copy read-only, 0444 less it.
    // Each row: the umask.
    void written_files_take_the_umask_data()
    {
        QTest::addColumn<int>("maska");
        QTest::newRow("022") << 0022;
        QTest::newRow("077") << 0077;
        QTest::newRow("none") << 0;
    }

    void written_files_take_the_umask()
    {
        QFETCH(int, maska);
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        QString oshibka, otchet;
        const QString kopiya = zdes.filePath(QStringLiteral("blank_new.dot"));
        bool kopiya_zapisana = false;
        {
            folder_test::umask_at s_maskoy{mode_t(maska)};
            otchet = zapisat_noviy_fail(zdes.path(), osnova_otcheta(),
                                        QByteArrayLiteral("docx"), &oshibka);
            kopiya_zapisana = zapisat_kopiyu(kopiya, QByteArrayLiteral("dot"), &oshibka);
        }
        QVERIFY2(!otchet.isEmpty() && kopiya_zapisana, qPrintable(oshibka));
        QCOMPARE(QString::number(folder_test::mode_of(otchet), 8), QString::number(0666 & ~maska, 8));
        QCOMPARE(QString::number(folder_test::mode_of(kopiya), 8), QString::number(0444 & ~maska, 8));
    }

    void write_error_reasons_are_russian_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("prichina");
        QTest::newRow("ENOSPC") << int(ENOSPC) << QStringLiteral("на диске нет места");
        QTest::newRow("EDQUOT") << int(EDQUOT) << QStringLiteral("на диске нет места");
        QTest::newRow("EACCES") << int(EACCES) << QStringLiteral("нет прав на запись в эту папку");
        QTest::newRow("EPERM") << int(EPERM) << QStringLiteral("нет прав на запись в эту папку");
        QTest::newRow("EROFS") << int(EROFS) << QStringLiteral("диск доступен только для чтения");
        QTest::newRow("ENOENT") << int(ENOENT) << QStringLiteral("папка не найдена");
        QTest::newRow("ENOTDIR") << int(ENOTDIR) << QStringLiteral("это не папка");
        QTest::newRow("EEXIST") << int(EEXIST) << QStringLiteral("нет свободного имени файла");
        QTest::newRow("EFBIG") << int(EFBIG) << QStringLiteral("файл слишком велик");
        QTest::newRow("EIO") << int(EIO) << QStringLiteral("ошибка ввода-вывода");
        QTest::newRow("EMFILE") << int(EMFILE) << QStringLiteral("открыто слишком много файлов");
        QTest::newRow("ENFILE") << int(ENFILE) << QStringLiteral("открыто слишком много файлов");
        QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << QStringLiteral("слишком длинное имя файла");
        // Any other cause: the general words, then the code and the system's words for it, in no brackets
        // of their own, since the message puts the reason in its own.
        QTest::newRow("EBADF, no words of its own")
            << int(EBADF) << QStringLiteral("ошибка записи, код 9: ") + qt_error_string(EBADF);
        QTest::newRow("a code no system has")
            << 9999 << QStringLiteral("ошибка записи, код 9999: ") + qt_error_string(9999);
    }

    void write_error_reasons_are_russian()
    {
        QFETCH(int, kod);
        QFETCH(QString, prichina);
        QCOMPARE(prichina_oshibki_zapisi(kod), prichina);
        QVERIFY(!prichina.isEmpty());
    }

    // Whatever made a write fail, the reason opens in Russian: no Latin letter before the code and the
    // system's words that a cause without words of its own carries, and no final period, since the
    // message goes on after it.
    void write_error_reasons_open_in_russian_data()
    {
        QTest::addColumn<int>("kod");
        const std::pair<const char *, int> kodi[] = {
            {"EFBIG", EFBIG},     {"EIO", EIO},         {"EMFILE", EMFILE},       {"ENFILE", ENFILE},
            {"ENAMETOOLONG", ENAMETOOLONG},             {"ENOSPC", ENOSPC},       {"EDQUOT", EDQUOT},
            {"EACCES", EACCES},   {"EPERM", EPERM},     {"EROFS", EROFS},         {"ENOENT", ENOENT},
            {"ENOTDIR", ENOTDIR}, {"EEXIST", EEXIST},   {"EINVAL", EINVAL},       {"EBADF", EBADF},
            {"EINTR", EINTR},     {"EAGAIN", EAGAIN},   {"EISDIR", EISDIR},       {"ELOOP", ELOOP},
            {"ENOMEM", ENOMEM},   {"ETXTBSY", ETXTBSY}, {"ENXIO", ENXIO},         {"ESTALE", ESTALE},
            {"made-up 9999", 9999},
        };
        for (const auto &k : kodi)
            QTest::newRow(k.first) << k.second;
    }

    void write_error_reasons_open_in_russian()
    {
        QFETCH(int, kod);
        const QString prichina = prichina_oshibki_zapisi(kod);
        const QString slova = prichina.left(prichina.indexOf(QStringLiteral(", код ")));
        QVERIFY2(!slova.isEmpty() && slova.at(0).script() == QChar::Script_Cyrillic, qPrintable(prichina));
        QVERIFY2(!slova.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(prichina));
        QVERIFY2(!prichina.endsWith(QLatin1Char('.')), qPrintable(prichina));
    }
};

QTEST_GUILESS_MAIN(tst_word_layer)
#include "tst_word_layer.moc"
