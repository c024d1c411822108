// The built programs' --help against their man pages: every command, usage form and option
// that velmora-cli's help names is in the man page's section for that command, the man page
// names no command or option the program lacks, and a usage error prints the help's usage.
// The same for velmora's own --help and velmora.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

#include "cli/cli_program.h"
#include "support/program_run.h"

namespace {

using velmora::test::ProgramRun;
using velmora::test::RunProgram;

// Spaces and line breaks taken as one space.
QString Normalized(const QString& text) {
    return text.simplified();
}

// A man page source's text as a reader sees it, in the requests and escapes the pages use.
class ManPage {
public:
    explicit ManPage(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        QString* into = nullptr;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith(".\\\"")) continue;  // a comment
            const QString request = line.startsWith('.') ? line.section(' ', 0, 0).mid(1) : "";
            const QStringList args = Arguments(line.section(' ', 1));
            if (request == "TH") {
                title_ = args.value(3);
            } else if (request == "SH") {
                section_ = args.join(' ');
                sections_.push_back({section_, QString()});
                into = &sections_.back().second;
            } else if (request == "SS" && section_ == "COMMANDS") {
                subsections_.push_back({args.join(' '), QString()});
                into = &subsections_.back().second;
            } else if (into) {
                *into += ' ' + Plain(request, args, line);
            }
        }
        for (auto& [name, text] : sections_) text = Normalized(text);
        for (auto& [name, text] : subsections_) text = Normalized(text);
    }

    const QString& Title() const { return title_; }
    QString Section(const QString& name) const {
        for (const auto& [sectionName, text] : sections_) {
            if (sectionName == name) return text;
        }
        return {};
    }
    // The COMMANDS section's subsections, in order: name and text.
    const std::vector<std::pair<QString, QString>>& Commands() const { return subsections_; }

private:
    // A request's arguments: words, or "quoted words" as one.
    static QStringList Arguments(const QString& rest) {
        QStringList args;
        static const QRegularExpression word(R"re("([^"]*)"|(\S+))re");
        for (const QRegularExpressionMatch& m : word.globalMatch(rest)) {
            args << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        }
        return args;
    }

    // The text of one source line: font requests join their arguments (the alternating ones
    // without spaces), other requests show nothing, escapes become what they print.
    static QString Plain(const QString& request, const QStringList& args, const QString& line) {
        static const QSet<QString> alternating = {"BR", "RB", "BI", "IB", "IR", "RI"};
        QString text;
        if (request.isEmpty()) {
            text = line;
        } else if (request == "B" || request == "I") {
            text = args.join(' ');
        } else if (alternating.contains(request)) {
            text = args.join("");
        }
        return Unescaped(text);
    }

    static QString Unescaped(const QString& text) {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != '\\' || i + 1 >= text.size()) {
                out += text[i];
                continue;
            }
            const QChar next = text[++i];
            if (next == 'f') {
                ++i;  // a font change: \fB, \fI, \fR, \fP
            } else if (next == '(') {
                const QString name = text.mid(i + 1, 2);
                out += name == "bv" ? "|" : name == "aq" ? "'" : "?";
                i += 2;
            } else if (next == '-' || next == ' ' || next == '\\') {
                out += next;
            } else if (next == 'e') {
                out += '\\';
            } else if (next != '&') {
                out += '?';  // an escape these pages do not use
            }
        }
        return out;
    }

    QString title_;
    QString section_;
    std::vector<std::pair<QString, QString>> sections_;
    std::vector<std::pair<QString, QString>> subsections_;
};

const ManPage& CliManPage() {
    static const ManPage page(VELMORA_MAN_DIR "/velmora-cli.1");
    return page;
}

const ManPage& ProgramManPage() {
    static const ManPage page(VELMORA_MAN_DIR "/velmora.1");
    return page;
}

ProgramRun Cli(const QStringList& args) {
    return RunProgram(velmora::test::CliProgram(), args);
}

// The long options a text names: --pack, --text-colour.
QSet<QString> OptionsIn(const QString& text) {
    QSet<QString> options;
    static const QRegularExpression option("(?<![\\w-])--[a-z][a-z-]*");
    for (const QRegularExpressionMatch& m : option.globalMatch(text)) options << m.captured();
    return options;
}

QStringList Sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The command names velmora-cli --help lists under "commands:".
QStringList HelpCommands(const QString& help) {
    QStringList names;
    bool listing = false;
    for (const QString& line : help.split('\n')) {
        if (line == "commands:") {
            listing = true;
        } else if (listing && line.startsWith("  ")) {
            names << line.trimmed().section(' ', 0, 0);
        } else if (listing) {
            break;
        }
    }
    return names;
}

// What a help text says after "usage: " up to its first empty line, as one line.
QString HelpUsage(const QString& help) {
    const qsizetype start = help.indexOf("usage: ");
    if (start < 0) return {};
    const qsizetype end = help.indexOf("\n\n", start);
    return Normalized(help.mid(start + 7, end < 0 ? -1 : end - start - 7));
}

// The usage's forms, each whole: "velmora-cli pak list FILE | names FILE" gives
// "velmora-cli pak list FILE" and "velmora-cli pak names FILE".
QStringList UsageForms(const QString& usage, const QString& program, const QString& command) {
    QStringList forms;
    const QString lead = command.isEmpty() ? program : program + ' ' + command;
    for (QString form : usage.split(" | ")) {
        if (!form.startsWith(lead + ' ') && form != lead) form = lead + ' ' + form;
        forms << form;
    }
    return forms;
}

// The terms of a command's help entries: each line begun by exactly two spaces, up to the
// first gap of two spaces.
QStringList HelpTerms(const QString& help) {
    QStringList terms;
    static const QRegularExpression entry("^  (\\S.*?)(?:  |$)");
    for (const QString& line : help.split('\n')) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch()) terms << m.captured(1);
    }
    return terms;
}

TEST(CliHelp, ListsTheCommandsOfTheManPageInItsOrder) {
    const ProgramRun run = Cli({"--help"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList commands = HelpCommands(run.Out());
    ASSERT_FALSE(commands.isEmpty()) << run.Out().toStdString();
    QStringList documented;
    for (const auto& [name, text] : CliManPage().Commands()) documented << name;
    EXPECT_EQ(documented.join(' ').toStdString(), commands.join(' ').toStdString());
    // -h is --help, before a command and as a command's first argument.
    EXPECT_EQ(Cli({"-h"}).out, run.out);
    EXPECT_EQ(Cli({"frame", "-h"}).out, Cli({"frame", "--help"}).out);
    // Help anywhere among a command's options, as long as no "--" ended them.
    EXPECT_EQ(Cli({"frame", "photo.jpg", "--pack", "x", "--help"}).out,
              Cli({"frame", "--help"}).out);
}

TEST(CliHelp, EachCommandsHelpAgreesWithItsManPageSection) {
    ASSERT_FALSE(CliManPage().Commands().empty());
    for (const auto& [name, section] : CliManPage().Commands()) {
        SCOPED_TRACE(name.toStdString());
        const ProgramRun run = Cli({name, "--help"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QString help = run.Out();
        const QString usage = HelpUsage(help);
        ASSERT_TRUE(usage.startsWith("velmora-cli " + name)) << help.toStdString();
        for (const QString& form : UsageForms(usage, "velmora-cli", name)) {
            EXPECT_TRUE(section.contains(form))
                << "the man page lacks the usage \"" << form.toStdString() << "\"";
        }
        for (const QString& term : HelpTerms(help)) {
            EXPECT_TRUE(section.contains(term))
                << "the man page lacks \"" << term.toStdString() << "\"";
        }
        EXPECT_EQ(Sorted(OptionsIn(section)).join(' ').toStdString(),
                  Sorted(OptionsIn(help)).join(' ').toStdString())
            << "options of the man page, then of --help";
    }
}

TEST(CliHelp, AUsageErrorPrintsTheUsageOfTheHelpAndExits2) {
    for (const auto& [name, section] : CliManPage().Commands()) {
        SCOPED_TRACE(name.toStdString());
        // Seven words are too many arguments for every command, or (frame) lack its options.
        const ProgramRun run = Cli({name, "x", "x", "x", "x", "x", "x", "x"});
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        const QString usage = HelpUsage(Cli({name, "--help"}).Out());
        ASSERT_FALSE(usage.isEmpty());
        EXPECT_TRUE(Normalized(run.err).contains("usage: " + usage)) << run.err.toStdString();
    }
}

TEST(CliHelp, ProgramOptionsAndVersionAreThoseOfTheManPage) {
    const ProgramRun version = Cli({"--version"});
    ASSERT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.Out().toStdString(), "velmora-cli " VELMORA_VERSION "\n");
    EXPECT_EQ(CliManPage().Title().toStdString(), "Velmora " VELMORA_VERSION);

    const QString usage = HelpUsage(Cli({"--help"}).Out());
    ASSERT_EQ(usage.toStdString(), "velmora-cli --version | --help | COMMAND [ARGUMENTS]");
    const QString synopsis = CliManPage().Section("SYNOPSIS");
    for (const char* form : {"velmora-cli COMMAND [ARGUMENTS]", "velmora-cli COMMAND --help",
                             "velmora-cli --help | --version"}) {
        EXPECT_TRUE(synopsis.contains(form)) << form;
    }
    const QString options = CliManPage().Section("OPTIONS");
    EXPECT_EQ(Sorted(OptionsIn(options)).join(' ').toStdString(),
              Sorted(OptionsIn(usage)).join(' ').toStdString());
    EXPECT_TRUE(options.contains("--help, -h")) << options.toStdString();

    const ProgramRun none = Cli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.startsWith("usage: velmora-cli ")) << none.err.toStdString();
    const ProgramRun unknown = Cli({"framez"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown command: framez")) << unknown.err.toStdString();
    // A command's help names only that command; an unknown one has none.
    EXPECT_EQ(Cli({"framez", "--help"}).exitCode, 2);
}

TEST(CliArguments, WordsLikeQtsOwnOptionsAreTheCommands) {
    // Qt would take these away (and -platform would make it look for a display).
    const ProgramRun reverse = Cli({"dib", "-reverse"});
    EXPECT_EQ(reverse.exitCode, 1) << reverse.err.toStdString();
    EXPECT_TRUE(reverse.err.startsWith("velmora-cli: -reverse: ")) << reverse.err.toStdString();
    const ProgramRun platform = Cli({"dib", "-platform", "xcb"});
    EXPECT_EQ(platform.exitCode, 2) << platform.err.toStdString();
    EXPECT_TRUE(platform.err.startsWith("usage: velmora-cli dib FILE"))
        << platform.err.toStdString();
}

TEST(ProgramHelp, AgreesWithTheManPageWithoutADisplay) {
    // Answered before the display is looked for, so no display is needed.
    const QStringList noDisplay = {"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                   "-u", "QT_QPA_PLATFORM"};
    const ProgramRun help =
        RunProgram("env", noDisplay + QStringList{velmora::test::GuiProgram(), "--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    const ProgramRun shortHelp =
        RunProgram("env", noDisplay + QStringList{velmora::test::GuiProgram(), "-h"});
    EXPECT_EQ(shortHelp.out, help.out);

    const QString synopsis = ProgramManPage().Section("SYNOPSIS");
    // Its usage lines: "usage: velmora [PHOTO]" and the one below it.
    QStringList forms;
    for (const QString& line : help.Out().split('\n')) {
        if (line.startsWith("usage: ")) forms << line.mid(7).trimmed();
        if (line.startsWith("       velmora")) forms << line.trimmed();
    }
    ASSERT_EQ(forms.size(), 2) << help.Out().toStdString();
    for (const QString& form : forms) {
        EXPECT_TRUE(synopsis.contains(form)) << form.toStdString();
    }
    const QString options = ProgramManPage().Section("OPTIONS");
    for (const char* option : {"--help", "-h", "--version"}) {
        EXPECT_TRUE(options.contains(option)) << option;
    }
    EXPECT_EQ(Sorted(OptionsIn(options)).join(' ').toStdString(),
              Sorted(OptionsIn(help.Out())).join(' ').toStdString());

    const ProgramRun version =
        RunProgram("env", noDisplay + QStringList{velmora::test::GuiProgram(), "--version"});
    ASSERT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.Out().toStdString(), "velmora " VELMORA_VERSION "\n");
    EXPECT_EQ(ProgramManPage().Title().toStdString(), "Velmora " VELMORA_VERSION);
}

}  // namespace
