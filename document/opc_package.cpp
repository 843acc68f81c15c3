/*
 * Turns the bytes of a package into a map of named parts and back. read picks one of two readers
 * by the first two bytes; both clear the map first and store names without a leading slash, the
 * form in which write_zip and main_part_name use them. Content types are kept beside each part's
 * data, so write_zip builds [Content_Types].xml anew from the map. A flat read that fails can
 * leave the parts met before the error in the map, so callers go by the returned value.
 */
#include "document/opc_package.h"

#include <KZip>
#include <KArchiveDirectory>
#include <KArchiveFile>
#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

namespace {

const QString ns_pkg = QStringLiteral("http://schemas.microsoft.com/office/2006/xmlPackage");
const QString ns_rels = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString office_document_rel =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");

const QByteArray xml_declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");

QString part_name(const QString &name)
{
    return name.startsWith(QChar('/')) ? name.mid(1) : name;
}

// Escapes <, >, & and the double quote, which is enough here because the attributes built below
// are set in double quotes.
QString esc_attr(const QString &s)
{
    return s.toHtmlEscaped();
}

} // namespace

bool opc_package::read_flat_xml(const QByteArray &bytes, QString *error)
{
    parts.clear();
    // Decoded up front, because the parts are cut out of this very string at the character offsets
    // the reader reports.
    const QString xml = QString::fromUtf8(bytes);
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.namespaceUri() != ns_pkg || r.name() != QLatin1String("package")) {
        *error = QStringLiteral("not a package");
        return false;
    }
    while (r.readNextStartElement()) {
        if (r.namespaceUri() != ns_pkg || r.name() != QLatin1String("part")) {
            r.skipCurrentElement();
            continue;
        }
        const QString name = part_name(r.attributes().value(ns_pkg, QLatin1String("name")).toString());
        opc_part part;
        part.content_type = r.attributes().value(ns_pkg, QLatin1String("contentType")).toString();
        bool have_data = false;
        while (r.readNextStartElement()) {
            if (r.namespaceUri() == ns_pkg && r.name() == QLatin1String("xmlData")) {
                // The part's own root element, with its namespace declarations, taken as written.
                if (r.readNextStartElement()) {
                    // The reader stands just past the start tag. A literal < cannot occur in an
                    // attribute value, so the nearest one backwards opens this tag. Only the
                    // element itself is copied, so it must declare each prefix it uses; one
                    // declared further out would be lost.
                    const int start = xml.lastIndexOf(QChar('<'), int(r.characterOffset()) - 1);
                    r.skipCurrentElement();
                    // Comments explain the template to its readers; the word processor gets none.
                    QString part_xml = xml.mid(start, int(r.characterOffset()) - start);
                    // The lazy match ends at the first -->, which keeps the text between two
                    // comments; the dot also has to match line breaks for comments of several
                    // lines.
                    part_xml.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                                       QRegularExpression::DotMatchesEverythingOption));
                    part.data = xml_declaration + part_xml.toUtf8();
                    have_data = true;
                    // The skip above ended at the root's end tag; this one moves on to the end of
                    // xmlData, where the loop over the part's children resumes. An empty xmlData
                    // does not get here, so it counts as no data.
                    r.skipCurrentElement();   // the rest of xmlData
                }
            } else if (r.namespaceUri() == ns_pkg && r.name() == QLatin1String("binaryData")) {
                part.data = QByteArray::fromBase64(r.readElementText().toLatin1());
                have_data = true;
            } else {
                r.skipCurrentElement();
            }
        }
        if (name.isEmpty() || !have_data) {
            *error = QStringLiteral("part without name or data");
            return false;
        }
        // A name met twice keeps the later part.
        parts.insert(name, part);
    }
    // The loops above stop in the same way at the end of the package and at malformed XML; only
    // this tells them apart.
    if (r.hasError()) {
        *error = r.errorString();
        return false;
    }
    return true;
}

bool opc_package::read_zip(const QByteArray &zip_bytes, QString *error)
{
    parts.clear();
    // QBuffer takes a pointer to an array it may change, so it gets a copy that outlives the
    // archive.
    QByteArray copy = zip_bytes;
    QBuffer buffer(&copy);
    KZip zip(&buffer);
    if (!zip.open(QIODevice::ReadOnly)) {
        *error = zip.errorString();
        return false;
    }
    QMap<QString, QString> defaults, overrides;
    QStringList files;
    std::function<void(const KArchiveDirectory *, const QString &)> walk = [&](const KArchiveDirectory *dir,
                                                                              const QString &prefix) {
        for (const QString &entry_name : dir->entries()) {
            const KArchiveEntry *e = dir->entry(entry_name);
            const QString full = prefix + entry_name;
            if (e->isDirectory())
                walk(static_cast<const KArchiveDirectory *>(e), full + QChar('/'));
            else
                files.append(full);
        }
    };
    walk(zip.directory(), QString());
    const KArchiveFile *types = zip.directory()->file(QStringLiteral("[Content_Types].xml"));
    if (!types) {
        *error = QStringLiteral("no [Content_Types].xml");
        return false;
    }
    QXmlStreamReader r(types->data());
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("Default"))
            defaults.insert(r.attributes().value(QLatin1String("Extension")).toString().toLower(),
                            r.attributes().value(QLatin1String("ContentType")).toString());
        else if (r.name() == QLatin1String("Override"))
            overrides.insert(part_name(r.attributes().value(QLatin1String("PartName")).toString()),
                             r.attributes().value(QLatin1String("ContentType")).toString());
    }
    if (r.hasError()) {
        *error = r.errorString();
        return false;
    }
    for (const QString &name : files) {
        if (name == QLatin1String("[Content_Types].xml"))
            continue;
        opc_part part;
        part.data = zip.directory()->file(name)->data();
        // A part's own Override wins over the Default of its extension; with neither, the type is
        // empty. The extension is lower-cased on both sides, so image1.PNG finds the entry for
        // png.
        part.content_type = overrides.value(name, defaults.value(name.section(QChar('.'), -1).toLower()));
        parts.insert(name, part);
    }
    return true;
}

bool opc_package::read(const QByteArray &bytes, QString *error)
{
    if (bytes.startsWith("PK"))
        return read_zip(bytes, error);
    return read_flat_xml(bytes, error);
}

QByteArray opc_package::write_zip(QString *error) const
{
    // Rels and plain XML by extension; every other part named with its own content type.
    QByteArray types = xml_declaration;
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    QMap<QString, QString> extra_defaults;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString ext = it.key().section(QChar('.'), -1).toLower();
        if (ext == QLatin1String("rels") || ext == QLatin1String("xml"))
            continue;
        // The first part in name order decides the default of its extension.
        if (!extra_defaults.contains(ext))
            extra_defaults.insert(ext, it.value().content_type);
    }
    for (auto it = extra_defaults.constBegin(); it != extra_defaults.constEnd(); ++it)
        types += QStringLiteral("<Default Extension=\"%1\" ContentType=\"%2\"/>")
                     .arg(esc_attr(it.key()), esc_attr(it.value()))
                     .toUtf8();
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString ext = it.key().section(QChar('.'), -1).toLower();
        // A rels part gets no Override, an xml part gets one in all cases, and another part only
        // when its type differs from the default of its extension: of two bin parts with different
        // types, the second is named.
        const bool by_default = ext == QLatin1String("rels")
                                || (ext != QLatin1String("xml") && extra_defaults.value(ext) == it.value().content_type);
        if (!by_default)
            types += QStringLiteral("<Override PartName=\"/%1\" ContentType=\"%2\"/>")
                         .arg(esc_attr(it.key()), esc_attr(it.value().content_type))
                         .toUtf8();
    }
    types += "</Types>";

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        KZip zip(&buffer);
        zip.setExtraField(KZip::NoExtraField);
        zip.setCompression(KZip::DeflateCompression);
        if (!zip.open(QIODevice::WriteOnly)) {
            *error = zip.errorString();
            return QByteArray();
        }
        bool ok = zip.writeFile(QStringLiteral("[Content_Types].xml"), types);
        for (auto it = parts.constBegin(); ok && it != parts.constEnd(); ++it)
            ok = zip.writeFile(it.key(), it.value().data);
        // Closing writes the zip's central directory, without which the entries cannot be found,
        // so its failure fails the whole package.
        if (!ok || !zip.close()) {
            *error = zip.errorString();
            return QByteArray();
        }
    }
    return buffer.data();
}

QString opc_package::main_part_name() const
{
    // Relationship targets in _rels/.rels count from the package root, so taking off a leading
    // slash gives a key of the map. Malformed XML ends the loop too, with an empty result.
    const auto it = parts.constFind(QStringLiteral("_rels/.rels"));
    if (it == parts.constEnd())
        return QString();
    QXmlStreamReader r(it.value().data);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.namespaceUri() == ns_rels && r.name() == QLatin1String("Relationship")
            && r.attributes().value(QLatin1String("Type")) == office_document_rel)
            return part_name(r.attributes().value(QLatin1String("Target")).toString());
    }
    return QString();
}
