// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The options QApplication and the X11 platform take out of argv: those that take a value,
// then the flags. Known here so that they are not misspellings; hidden from --help, as the
// manual page and Qt's documentation describe them.
constexpr auto QtValueOptions = "style stylesheet platform platformpluginpath platformtheme "
                                "plugin qwindowgeometry qwindowicon qwindowtitle session display "
                                "geometry title icon name visual qmljsdebugger";
constexpr auto QtFlagOptions = "reverse widgetcount nograb dograb testability";

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("commandline", "Shows this help.")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QCoreApplication::translate("commandline",
                                    "Exercise sets come from seed N, so a whole class gets the "
                                    "same set."),
        QStringLiteral("N")};
    QCommandLineOption exercises{
        QStringLiteral("exercises"),
        QCoreApplication::translate("commandline",
                                    "Exercise sets come from FILE, one exercise a line."),
        QStringLiteral("FILE")};
    QCommandLineOption classMode{
        QStringLiteral("class"),
        QCoreApplication::translate(
            "commandline", "Class mode: no signal levels, probes, value tooltips or replay.")};
};

// The texts are taken as they stand: set up the parser after the translations are loaded.
void setUp(QCommandLineParser &parser, const Options &options) {
    // Qt's options are written with one dash: -style is one option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "commandline", "See how binary multipliers are built from AND gates and adders.") +
        QLatin1Char('\n') +
        QCoreApplication::translate(
            "commandline",
            "Qt's own options, such as -platform and -style, work as in every Qt program."));
    // Not addHelpOption(): its --help-all lists Qt's options only once a QGuiApplication
    // stands, and --help must not need a display.
    parser.addOption(options.help);
    parser.addVersionOption();
    parser.addOptions({options.seed, options.exercises, options.classMode});
    for (const bool takesValue : {true, false})
        for (const QString &name : QString::fromLatin1(takesValue ? QtValueOptions : QtFlagOptions)
                                       .split(QLatin1Char(' '))) {
            QCommandLineOption option(name);
            if (takesValue)
                option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
}

CommandLineReading error(const QString &text) {
    return {CommandLineReading::Error, {}, text};
}

} // namespace

CommandLineReading readCommandLine(const QStringList &arguments) {
    const Options options;
    QCommandLineParser parser;
    setUp(parser, options);
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (parser.isSet(options.help))
        return {CommandLineReading::Help, {}, parser.helpText()};
    if (parser.isSet(QStringLiteral("version")))
        return {CommandLineReading::Version,
                {},
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() + QLatin1Char('\n')};
    if (!parser.positionalArguments().isEmpty())
        return error(QCoreApplication::translate("commandline", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().first()));

    CommandLine run;
    run.classMode = parser.isSet(options.classMode);
    if (parser.isSet(options.seed)) {
        // 0 stands for no seed at all (a fresh one each set), so it cannot be asked for.
        const QString value = parser.value(options.seed);
        bool ok = false;
        const uint seed = value.toUInt(&ok, 10);
        if (!ok || seed == 0)
            return error(
                QCoreApplication::translate(
                    "commandline", "Invalid value '%1' for %2: give a whole number from 1 to %3.")
                    .arg(value, QStringLiteral("--seed"),
                         QString::number(std::numeric_limits<quint32>::max())));
        run.seed = seed;
    }
    if (parser.isSet(options.exercises)) {
        run.exercisesFile = parser.value(options.exercises);
        if (run.exercisesFile.isEmpty())
            return error(QCoreApplication::translate("commandline", "Missing file name after %1.")
                             .arg(QStringLiteral("--exercises")));
    }
    return {CommandLineReading::Run, run, {}};
}

CommandLine commandLineOrExit(int argc, char *argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(BINMULT_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineReading reading = readCommandLine(arguments);
    if (reading.outcome == CommandLineReading::Run)
        return reading.options;

    // Only to print: a core application loads the texts and opens no display. Read again,
    // now in the user's language.
    QCoreApplication app(argc, argv);
    installTranslations();
    const CommandLineReading translated = readCommandLine(arguments);
    if (translated.outcome == CommandLineReading::Error) {
        const QString name = QCoreApplication::applicationName();
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(translated.text),
                     qPrintable(QCoreApplication::translate("commandline",
                                                            "Try '%1 --help' for more information.")
                                    .arg(name)));
        std::exit(2);
    }
    std::fputs(qPrintable(translated.text), stdout);
    std::exit(EXIT_SUCCESS);
}
