// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that go into the program as they are: the Windows icon, manifest and
// resource script (checked here, since they only build on Windows) and the circuit
// pictures, whose leads the windows wire up to.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The macro has to be a string literal, since it is joined to "/" before the program runs. The
// path leads into the source tree, so the tests check the files as they stand there, not copies
// built into a program.
QString sourcePath(const QString &relative) {
    return QStringLiteral(BINMULT_SOURCE_DIR "/") + relative;
}

// A file that cannot be opened is recorded as a failure but does not stop the test: gtest's ASSERT
// macros need a function returning void, and this one returns data. The caller carries on with an
// empty array, so further failures may follow from the first.
QByteArray readFile(const QString &relative) {
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

// Little-endian fields, read byte by byte so a short file reads as zeros, not past its end.
quint32 littleEndian(const QByteArray &data, qsizetype at, int bytes) {
    quint32 value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: the bytes 00 01
    // give 1, then 1 << 8 | 0 = 256. The cast to quint8 keeps a byte above 127 from being
    // sign-extended over the bytes already read. At most four bytes fit the result.
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(at + i < data.size() ? data[at + i] : 0);
    return value;
}

quint16 le16(const QByteArray &data, qsizetype at) {
    return static_cast<quint16>(littleEndian(data, at, 2));
}

quint32 le32(const QByteArray &data, qsizetype at) { return littleEndian(data, at, 4); }

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// ---- Application icon -------------------------------------------------------------

struct IconImage {
    // Width and height are in pixels, with the directory's 0 already turned into 256.
    int width;
    int height;
    // Taken from the directory entry, not from the image itself; the tests compare the image's own
    // header separately.
    int bitCount;
    // The image's bytes alone, without its directory entry: a whole PNG file or a bitmap that
    // starts at its info header.
    QByteArray data;
};

// Walks the icon directory: a 6-byte header (reserved 0, type 1, number of images), then one
// 16-byte entry for each image. A broken entry records a failure and ends the walk, so the images
// before it are still returned.
std::vector<IconImage> readIcon(const QByteArray &file) {
    std::vector<IconImage> images;
    if (file.size() < 6 || le16(file, 0) != 0 || le16(file, 2) != 1) {
        ADD_FAILURE() << "not an icon file";
        return images;
    }
    const int count = le16(file, 4);
    for (int i = 0; i < count; ++i) {
        // Entries follow the header without gaps, so entry 0 starts at byte 6 and entry 5 at byte
        // 86, ending at 102.
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > file.size()) {
            ADD_FAILURE() << "directory entry " << i << " runs past the end of the file";
            break;
        }
        // The length is at byte 8 of the entry and the offset at byte 12. The offset counts from
        // the start of the file, so mid() can use it unchanged once the range check has passed.
        const auto length = static_cast<qsizetype>(le32(file, entry + 8));
        const auto offset = static_cast<qsizetype>(le32(file, entry + 12));
        if (offset + length > file.size()) {
            ADD_FAILURE() << "image " << i << " runs past the end of the file";
            break;
        }
        // A width or height of 0 in the directory means 256.
        const int width = static_cast<quint8>(file[entry]);
        const int height = static_cast<quint8>(file[entry + 1]);
        images.push_back({width == 0 ? 256 : width, height == 0 ? 256 : height,
                          le16(file, entry + 6), file.mid(offset, length)});
    }
    return images;
}

TEST(AppIcon, HoldsSixSquareImagesLargestFirst) {
    std::vector<int> sizes;
    for (const IconImage &image : readIcon(readFile(QStringLiteral("src/app/binmult.ico")))) {
        EXPECT_EQ(image.width, image.height);
        sizes.push_back(image.width);
    }
    // Comparing whole vectors checks the order and the number of images too. A missing or
    // unreadable icon gives an empty vector and fails here as well.
    EXPECT_EQ(sizes, (std::vector<int>{256, 128, 64, 48, 32, 16}));
}

TEST(AppIcon, LargestImageIsRgbaPngAndTheOthers32BitBitmaps) {
    for (const IconImage &image : readIcon(readFile(QStringLiteral("src/app/binmult.ico")))) {
        SCOPED_TRACE(image.width);
        EXPECT_EQ(image.bitCount, 32);
        if (image.width == 256) {
            ASSERT_TRUE(image.data.startsWith(pngSignature));
            // IHDR: bit depth 8, colour type 6 (RGBA).
            ASSERT_GE(image.data.size(), 26);
            // Byte 24 follows the 8-byte signature, the chunk's length and type (4 each) and the
            // width and height (4 each). The size check above has to come first, since these bytes
            // are indexed directly.
            EXPECT_EQ(image.data[24], 8);
            EXPECT_EQ(image.data[25], 6);
            const QImage decoded = QImage::fromData(image.data, "PNG");
            EXPECT_EQ(decoded.size(), QSize(256, 256));
            EXPECT_TRUE(decoded.hasAlphaChannel());
        } else {
            // BITMAPINFOHEADER; its height counts the colour and the mask rows.
            ASSERT_GE(image.data.size(), 40);
            EXPECT_FALSE(image.data.startsWith(pngSignature));
            EXPECT_EQ(le32(image.data, 0), 40u);
            EXPECT_EQ(static_cast<int>(le32(image.data, 4)), image.width);
            // For the 48-pixel image this field holds 96: 48 rows of colour and 48 of mask.
            EXPECT_EQ(static_cast<int>(le32(image.data, 8)), 2 * image.height);
            EXPECT_EQ(le16(image.data, 14), 32);
        }
    }
}

// The program loads these as its window icon on every platform.
TEST(AppIcon, PngsAreSquareWithAlphaAtTheSizeTheirNamesGive) {
    for (const int size : {256, 128, 64, 48, 32, 16}) {
        const QString name = QStringLiteral("src/app/icon/binmult-%1.png").arg(size);
        SCOPED_TRACE(name.toStdString());
        const QImage image(sourcePath(name));
        // A picture that does not load is a null QImage. The assertion leaves the test there, so
        // the smaller sizes after it are not looked at in that run.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

// ---- Manifest ----------------------------------------------------------------------

const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
const QString windowsSettings2005 = QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");

// What the tests need from the manifest, gathered in one pass. A string stays empty if its element
// or attribute is absent, so a missing entry fails the comparison without a check of its own.
struct Manifest {
    QString error;
    QString rootNamespace;
    QString rootName;
    QString manifestVersion;
    QString executionLevel;
    QString uiAccess;
    QString dpiAwareNamespace;
    QString dpiAware;
    // The attributes of each assemblyIdentity found directly inside a dependentAssembly, in
    // document order.
    std::vector<QXmlStreamAttributes> dependencies;
    // Being a set, it keeps neither the order of the ids nor repeats.
    QSet<QString> supportedOs;
};

Manifest readManifest() {
    Manifest manifest;
    QXmlStreamReader xml(readFile(QStringLiteral("src/app/binmult.manifest")));
    // Names of the elements now open, outermost first. While a start element is handled its own
    // name is not yet on the list, so an empty list means the root and the last name is the
    // parent.
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The list cannot be empty here: the reader reports an end only for an element it has
            // started, and the one start not appended below has its end consumed on the spot.
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (open.isEmpty()) {
            manifest.rootNamespace = xml.namespaceUri().toString();
            manifest.rootName = name;
            manifest.manifestVersion = attributes.value(QLatin1String("manifestVersion")).toString();
        } else if (name == QLatin1String("requestedExecutionLevel")) {
            manifest.executionLevel = attributes.value(QLatin1String("level")).toString();
            manifest.uiAccess = attributes.value(QLatin1String("uiAccess")).toString();
        } else if (name == QLatin1String("assemblyIdentity") &&
                   open.last() == QLatin1String("dependentAssembly")) {
            // The parent decides: an assemblyIdentity directly under the root names the program
            // itself and is not a dependency. Taking the last name is allowed because the root
            // branch has already dealt with the empty list.
            manifest.dependencies.push_back(attributes);
        } else if (name == QLatin1String("supportedOS")) {
            manifest.supportedOs.insert(attributes.value(QLatin1String("Id")).toString());
        } else if (name == QLatin1String("dpiAware")) {
            manifest.dpiAwareNamespace = xml.namespaceUri().toString();
            // readElementText() consumes the end element.
            manifest.dpiAware = xml.readElementText().trimmed();
            // Skips the append below. With its end element already read, nothing would take the
            // name off again, and later elements would see the wrong parent.
            continue;
        }
        open.append(name);
    }
    // A parse error also makes atEnd() true, so the loop ends and the fields read up to then are
    // kept beside the message.
    if (xml.hasError())
        manifest.error = xml.errorString();
    return manifest;
}

// Windows refuses to start a program whose manifest it cannot read.
TEST(Manifest, IsWellFormedAssembly) {
    const Manifest manifest = readManifest();
    EXPECT_EQ(manifest.error.toStdString(), "");
    EXPECT_EQ(manifest.rootNamespace, asmV1);
    EXPECT_EQ(manifest.rootName, QLatin1String("assembly"));
    EXPECT_EQ(manifest.manifestVersion, QLatin1String("1.0"));
}

// With asInvoker, Windows starts the program with the rights of whoever launched it and shows no
// elevation prompt.
TEST(Manifest, RunsAsInvokerWithoutUiAccess) {
    const Manifest manifest = readManifest();
    EXPECT_EQ(manifest.executionLevel, QLatin1String("asInvoker"));
    EXPECT_EQ(manifest.uiAccess, QLatin1String("false"));
}

// Windows only honours dpiAware in this namespace.
TEST(Manifest, IsNotDpiAware) {
    const Manifest manifest = readManifest();
    EXPECT_EQ(manifest.dpiAwareNamespace, windowsSettings2005);
    // The case is ignored and surrounding white space was trimmed while reading, so "False" on a
    // line of its own passes too. A missing element gives an empty string and fails.
    EXPECT_EQ(manifest.dpiAware.toLower(), QLatin1String("false"));
}

TEST(Manifest, DependsOnCommonControls6) {
    const Manifest manifest = readManifest();
    // Must be an assertion that stops the test: front() on an empty vector is undefined.
    ASSERT_EQ(manifest.dependencies.size(), 1u);
    const QXmlStreamAttributes &identity = manifest.dependencies.front();
    const std::pair<const char *, const char *> expected[] = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", "*"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    // An absent attribute reads as an empty string and fails. Attributes beyond the six listed are
    // not looked at.
    for (const auto &[attribute, value] : expected)
        EXPECT_EQ(identity.value(QLatin1String(attribute)).toString(), QLatin1String(value))
            << attribute;
}

TEST(Manifest, SupportsVistaTo10) {
    const QSet<QString> expected = {
        QStringLiteral("{e2011457-1546-43c5-a5fe-008deee3d3f0}"),  // Vista
        QStringLiteral("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"),  // 7
        QStringLiteral("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"),  // 8
        QStringLiteral("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"),  // 8.1
        QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),  // 10
    };
    // The sets must be equal, so an additional id fails just as a missing one does. Ids are
    // compared as text, letter case included.
    EXPECT_EQ(readManifest().supportedOs, expected);
}

// ---- Resource script ---------------------------------------------------------------

// Statements of the form `NAME TYPE "file"`, with comments removed.
std::vector<QStringList> fileResources() {
    std::vector<QStringList> statements;
    const QString script = QString::fromUtf8(readFile(QStringLiteral("src/app/binmult.rc")));
    static const QRegularExpression comment(QStringLiteral("//.*$"));
    // Matches only when the whole line is the statement; other lines of the script are passed
    // over. For example, 1 24 "binmult.manifest" gives the three strings 1, 24 and
    // binmult.manifest, without the quotes.
    static const QRegularExpression statement(QStringLiteral(R"re(^\s*(\S+)\s+(\S+)\s+"([^"]+)"\s*$)re"));
    for (QString line : script.split(QLatin1Char('\n'))) {
        // Has to precede the match, as the pattern is anchored at the line's end and a trailing
        // comment would make it fail. The loop variable is a copy, so it can be changed.
        line.remove(comment);
        const QRegularExpressionMatch match = statement.match(line);
        if (match.hasMatch())
            statements.push_back({match.captured(1), match.captured(2), match.captured(3)});
    }
    return statements;
}

TEST(ResourceScript, EmbedsTheIconAndTheManifest) {
    // RT_MANIFEST is type 24; id 1 is the manifest Windows reads at process start.
    const QStringList expected[] = {
        {QStringLiteral("MAINICON"), QStringLiteral("ICON"), QStringLiteral("binmult.ico")},
        {QStringLiteral("1"), QStringLiteral("24"), QStringLiteral("binmult.manifest")},
    };
    const std::vector<QStringList> statements = fileResources();
    for (const QStringList &resource : expected) {
        SCOPED_TRACE(resource.join(QLatin1Char(' ')).toStdString());
        // Exactly once: 0 means the resource is missing, 2 that it is declared twice. Other file
        // statements in the script do not matter.
        EXPECT_EQ(std::count(statements.begin(), statements.end(), resource), 1);
        // The script names its files relative to itself.
        EXPECT_TRUE(QFile::exists(sourcePath(QStringLiteral("src/app/") + resource[2])));
    }
}

// ---- Circuit pictures --------------------------------------------------------------

struct Lead {
    // The id of the lead's line element in the SVG. Ids are numbered from 1 without gaps, which
    // the check for unlisted leads relies on.
    const char *id;
    // The middle row of the three the lead covers: 20 stands for rows 19 to 21.
    int y;
};

struct Picture {
    const char *file;
    int width;
    int height;
    std::vector<Lead> inputs;   // top to bottom
    std::vector<Lead> outputs;  // top to bottom
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Picture. Test
// output then shows the file name instead of the raw bytes of the struct.
void PrintTo(const Picture &picture, std::ostream *out) { *out << picture.file; }

// The order matters: the adder block's own test takes its picture by index 3. Empty lead lists
// mean the picture must have no element called in1 or out1.
const Picture pictures[] = {
    {"andgate.svg", 120, 70, {{"in1", 20}, {"in2", 50}}, {{"out1", 35}}},
    {"andgate-small.svg", 85, 50, {{"in1", 14}, {"in2", 36}}, {{"out1", 25}}},
    {"halfadder.svg", 120, 70, {{"in1", 16}, {"in2", 54}}, {{"out1", 16}, {"out2", 54}}},
    {"adder4.svg", 135, 500, {}, {}},
};

// Qt pads a line's bounds by half its stroke width at the ends as well, as for a square
// cap; measure that on a known line rather than rely on it.
double capPadding() {
    QSvgRenderer renderer(QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10">)"
        R"(<line id="l" x1="10" y1="5" x2="30" y2="5" stroke="#000" stroke-width="3"/></svg>)"));
    // The line starts at x = 10 and is 3 wide, so padded bounds begin at 8.5 and the result is
    // 1.5. Bounds without padding would give 0, and the lead checks would still hold.
    return 10.0 - renderer.boundsOnElement(QStringLiteral("l")).left();
}

QImage render(QSvgRenderer &renderer, const Picture &picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // A new QImage has undefined contents. Filling it with transparent also lets the opacity test
    // notice any pixel the picture leaves unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, picture.width, picture.height));
    return image;
}

class CircuitPicture : public testing::TestWithParam<Picture> {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests below can count on a
    // loaded renderer.
    void SetUp() override {
        const QString path = sourcePath(QStringLiteral("src/drawing/assets/") + QLatin1String(GetParam().file));
        ASSERT_TRUE(renderer.load(path)) << path.toStdString();
    }
    QSvgRenderer renderer;
};

TEST_P(CircuitPicture, HasItsExactPixelSize) {
    const Picture &picture = GetParam();
    EXPECT_EQ(renderer.defaultSize(), QSize(picture.width, picture.height));
    // With the view box equal to the size in pixels, one SVG unit is one pixel, so the leads'
    // coordinates can be compared with pixel positions directly.
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, picture.width, picture.height));
}

// What QSvgRenderer draws: plain shapes with presentation attributes, and no
// transforms, which would move the leads away from where boundsOnElement says.
TEST_P(CircuitPicture, UsesOnlyPlainShapes) {
    static const QSet<QString> elements = {
        QStringLiteral("svg"),  QStringLiteral("g"),        QStringLiteral("rect"),
        QStringLiteral("line"), QStringLiteral("polyline"), QStringLiteral("polygon"),
        QStringLiteral("path"), QStringLiteral("circle"),   QStringLiteral("ellipse"),
    };
    static const QStringList attributes = {
        QStringLiteral("style"),      QStringLiteral("class"),        QStringLiteral("transform"),
        QStringLiteral("filter"),     QStringLiteral("marker-start"), QStringLiteral("marker-mid"),
        QStringLiteral("marker-end"), QStringLiteral("clip-path"),    QStringLiteral("mask"),
    };
    QXmlStreamReader xml(readFile(QStringLiteral("src/drawing/assets/") + QLatin1String(GetParam().file)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        EXPECT_TRUE(elements.contains(name)) << "<" << name.toStdString() << ">";
        for (const QString &attribute : attributes)
            EXPECT_FALSE(xml.attributes().hasAttribute(attribute))
                << "<" << name.toStdString() << " " << attribute.toStdString() << ">";
    }
    // Malformed XML would end the loop early and leave the remaining elements unchecked.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// The window puts a 3-px wire with Top = y - 1 on the lead's outer end.
TEST_P(CircuitPicture, LeadsAreHorizontalLinesFromTheEdgeOnWholePixels) {
    const Picture &picture = GetParam();
    const double padding = capPadding();
    // The assertion inside returns from the lambda only, so the other leads are still checked.
    // With a padding of 1.5, an input's bounds start at -1.5 and, in a 120-pixel picture, an
    // output's end at 121.5; taking the padding off gives the edges 0 and 120.
    const auto check = [&](const Lead &lead, bool input) {
        SCOPED_TRACE(lead.id);
        const QString id = QLatin1String(lead.id);
        ASSERT_TRUE(renderer.elementExists(id));
        const QRectF bounds = renderer.boundsOnElement(id);
        EXPECT_DOUBLE_EQ(bounds.height(), 3.0);  // the stroke: the line is horizontal
        EXPECT_DOUBLE_EQ(bounds.center().y(), lead.y);
        if (input)
            EXPECT_DOUBLE_EQ(bounds.left() + padding, 0.0);
        else
            EXPECT_DOUBLE_EQ(bounds.right() - padding, picture.width);
    };
    for (const Lead &lead : picture.inputs)
        check(lead, true);
    for (const Lead &lead : picture.outputs)
        check(lead, false);
    // No leads beyond those listed, or the windows would leave them unwired.
    EXPECT_FALSE(renderer.elementExists(QStringLiteral("in%1").arg(picture.inputs.size() + 1)));
    EXPECT_FALSE(renderer.elementExists(QStringLiteral("out%1").arg(picture.outputs.size() + 1)));
}

TEST_P(CircuitPicture, IsOpaqueBlackOnWhite) {
    const QImage image = render(renderer, GetParam());
    int black = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Assertions rather than expectations, so the first bad pixel ends the test instead of
            // filling the log with one message for each pixel.
            ASSERT_EQ(qAlpha(pixel), 255) << "at " << x << "," << y;
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "colour at " << x << "," << y;
            // The comparison adds 0 or 1. Greys between the two extremes, as smoothed edges give,
            // count as neither.
            black += qGray(pixel) == 0;
            white += qGray(pixel) == 255;
        }
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, black);
}

// At the outer end a lead fills exactly the rows of the wire that meets it, y-1..y+1.
TEST_P(CircuitPicture, LeadEndsCoverTheRowsOfTheirWire) {
    const Picture &picture = GetParam();
    const QImage image = render(renderer, picture);
    // qGray ignores alpha, so an unpainted pixel would read as black here; the opacity test is
    // what rules that out.
    const auto gray = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    const auto check = [&](const Lead &lead, int x) {
        SCOPED_TRACE(lead.id);
        // The rows just outside must be white, so a lead that is too thick fails as well: for y =
        // 16, rows 15 to 17 are black and 14 and 18 white.
        EXPECT_EQ(gray(x, lead.y - 2), 255);
        for (int y = lead.y - 1; y <= lead.y + 1; ++y)
            EXPECT_EQ(gray(x, y), 0) << "row " << y;
        EXPECT_EQ(gray(x, lead.y + 2), 255);
    };
    for (const Lead &lead : picture.inputs)
        check(lead, 0);
    // Columns count from 0, so the right edge of a 120-pixel picture is column 119.
    for (const Lead &lead : picture.outputs)
        check(lead, picture.width - 1);
}

INSTANTIATE_TEST_SUITE_P(Assets, CircuitPicture, testing::ValuesIn(pictures),
                         [](const testing::TestParamInfo<Picture> &param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             // gtest does not accept a hyphen in a parameter name.
                             // "andgate-small.svg" loses its extension and then the hyphen, giving
                             // "andgatesmall"; the names must stay distinct after that.
                             std::erase(name, '-');
                             return name;
                         });

// Wires to the adder block end at the picture's left and right edges, so its outline
// must run along them.
TEST(AdderBlockPicture, OutlineRunsAlongTheEdges) {
    const Picture &picture = pictures[3];
    // Guards the index above: if the table is reordered, the test stops here instead of measuring
    // another picture.
    ASSERT_STREQ(picture.file, "adder4.svg");
    QSvgRenderer renderer(sourcePath(QStringLiteral("src/drawing/assets/adder4.svg")));
    const QImage image = render(renderer, picture);
    for (int y = 0; y < picture.height; ++y) {
        ASSERT_EQ(qGray(image.pixel(0, y)), 0) << "left, row " << y;
        ASSERT_EQ(qGray(image.pixel(picture.width - 1, y)), 0) << "right, row " << y;
    }
    // The centre, at (67, 250), must be white. Without this, a picture filled with black, or one
    // that drew nothing and so reads as 0 throughout, would pass the edge checks.
    EXPECT_EQ(qGray(image.pixel(picture.width / 2, picture.height / 2)), 255);
}

}  // namespace
