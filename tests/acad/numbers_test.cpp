// Numbers typed into and written out of edit boxes, the floating-point
// faults and the text of the error box.
#include "acad/base/errors.h"
#include "acad/fields.h"
#include "acad/model.h"
#include "acad/numbers.h"
#include "acad/procedure.h"
#include "support/qt_print.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

#include <clocale>
#include <cmath>
#include <optional>

using namespace acad;

namespace {

// A text written with "." for the decimal separator, "#" for the other one
// (the separator of the other regional settings), as the user types it under
// the regional settings in force.
QString typed(const char16_t* text)
{
    const QChar other = decimalSeparator() == u'.' ? u',' : u'.';
    QString t = QString::fromUtf16(text);
    for (QChar& c : t) {
        if (c == u'.')
            c = decimalSeparator();
        else if (c == u'#')
            c = other;
    }
    return t;
}

struct Parse {
    const char16_t* text;
    std::optional<double> value; // nothing: not a number
};

} // namespace

// The runs under the Russian regional settings are real: the C runtime
// itself reads and writes numbers with a decimal comma there.
TEST(Numbers, RunUnderTheRegionalSettingsOfTheEnvironment)
{
    const QChar runtime = QChar::fromLatin1(*std::localeconv()->decimal_point);
    EXPECT_EQ(decimalSeparator(), runtime);
    if (qEnvironmentVariable("LC_ALL", qEnvironmentVariable("LANG")).startsWith(u"ru_RU")) {
        EXPECT_EQ(runtime, QChar(u','));
    }
}

TEST(Numbers, ReadWithTheSeparatorOfTheRegionalSettings)
{
    const Parse cases[] = {
        {u"12", 12}, {u" 12.5 ", 12.5}, {u"\t-3.25", -3.25}, {u"+7", 7}, {u"1e3", 1000}, {u"1.5E-2", 0.015},
        {u"5.", 5}, {u".5", 0.5}, {u"-.5e+1", -5}, {u"-0.25e2", -25}, {u"007", 7}, {u"10.5", 10.5},
        {u"140.0", 140}, {u"1e-400", 0},
        {u"", {}}, {u"   ", {}}, {u"abc", {}}, {u"1.2.3", {}}, {u"1#5", {}}, {u"1.5#", {}}, {u"#5", {}},
        {u"e5", {}}, {u"1e", {}}, {u"--1", {}}, {u"1 2", {}}, {u".", {}}, {u"+", {}}, {u"1e+", {}},
        {u"1e2.5", {}}, {u"0x10", {}}, {u"inf", {}}, {u"nan", {}}, {u"1e999", {}}, {u"12мм", {}},
        {u"1\u00a0000", {}},
    };
    for (const Parse& c : cases) {
        const QString text = typed(c.text);
        SCOPED_TRACE(text.toStdString());
        if (c.value) {
            EXPECT_DOUBLE_EQ(StrToFloat(text), *c.value);
        } else {
            try {
                StrToFloat(text);
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
            }
        }
    }
}

TEST(Numbers, IntegersForRowNumbers)
{
    EXPECT_EQ(StrToInt(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(StrToInt(QStringLiteral("-3")), -3);
    EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
    for (const char* bad : {"", "1.0", "1,0", "2147483648", "x1", "1 2"}) {
        try {
            StrToInt(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(bad)));
        }
    }
}

TEST(Numbers, WrittenWithPrecisionAndDecimals)
{
    struct Case {
        double value;
        int p, d;
        const char* point; // with "." for the separator
    };
    const Case cases[] = {
        {11.547005383792516, 7, 4, "11.5470"}, // the trailing zero is written
        {27.712812921102035, 7, 4, "27.7128"},
        {2.675, 7, 2, "2.67"},                 // stored as 2.67499999999999982...
        {-2.675, 7, 2, "-2.67"},
        {9.995, 7, 2, "9.99"},                 // stored as 9.99499999999999921...
        {9.9951, 7, 2, "10.00"},
        {-0.004, 7, 2, "0.00"},
        {1234.5678, 5, 3, "1234.600"},         // five significant digits, then zeros
        {0.000123456, 3, 6, "0.000123"},
        {123456.789, 4, 2, "1.235E5"},         // more integer digits than the precision
        {-98765.4, 3, 0, "-9.88E4"},
        {0, 7, 3, "0.000"},
        {42, 3, 0, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FloatToStrF(c.value, c.p, c.d), QString::fromLatin1(c.point).replace(u'.', decimalSeparator()));
    }
}

// Rounding goes by the value as the double holds it, halves away from
// zero: a value a step below a half rounds down, one at or a step above it
// rounds away from zero, at each precision and number of decimals the
// panels write with. The halves are those a double holds exactly.
TEST(Numbers, RoundedFromTheValueItselfHalvesAwayFromZero)
{
    struct Half {
        double half;
        int p, d;
        const char* below, *at, *above; // with "." for the separator
    };
    const Half halves[] = {
        {12.5, 7, 0, "12", "13", "13"},                 // the pose file's hundredfolds
        {0.25, 7, 1, "0.2", "0.3", "0.3"},
        {0.125, 7, 2, "0.12", "0.13", "0.13"},          // pose angles, belt pages
        {0.0625, 7, 3, "0.062", "0.063", "0.063"},      // the panels' results
        {1234.03125, 8, 4, "1234.0312", "1234.0313", "1234.0313"}, // the hexagon's size
        {1234.25, 5, 1, "1234.2", "1234.3", "1234.3"},  // the clamp's length
        {12345.5, 5, 1, "12345.0", "12346.0", "12346.0"}, // five significant digits decide
        {112.5, 3, 0, "112", "113", "113"},             // the belt pulleys' least diameters
        {2.5, 3, 0, "2", "3", "3"},
    };
    for (const Half& h : halves) {
        for (const double sign : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << sign * h.half << " (" << h.p << ", " << h.d << ")");
            const auto text = [&](const char* t) {
                return (sign < 0 ? QStringLiteral("-") : QString()) + QString::fromLatin1(t).replace(u'.', decimalSeparator());
            };
            const double below = std::nextafter(h.half, 0.0), above = std::nextafter(h.half, 2 * h.half);
            EXPECT_EQ(FloatToStrF(sign * below, h.p, h.d), text(h.below));
            EXPECT_EQ(FloatToStrF(sign * h.half, h.p, h.d), text(h.at));
            EXPECT_EQ(FloatToStrF(sign * above, h.p, h.d), text(h.above));
        }
    }
    // Values that read as halves but are stored a little below them.
    EXPECT_EQ(FloatToStrF(0.285 * 100, 7, 0), QStringLiteral("28")); // 28.499999999999996...
    EXPECT_EQ(FloatToStrF(1.005 * 100, 7, 0), QStringLiteral("100"));
    EXPECT_EQ(FloatToStrF(1.005, 7, 2), QString::fromLatin1("1.00").replace(u'.', decimalSeparator()));
    // The smallest and largest doubles keep every digit they have.
    EXPECT_EQ(FloatToStrF(5e-324, 7, 3), QString::fromLatin1("0.000").replace(u'.', decimalSeparator()));
    EXPECT_EQ(FloatToStrF(1.7976931348623157e308, 7, 0), QString::fromLatin1("1.797693E308").replace(u'.', decimalSeparator()));
    // Texts outside the edit boxes: as many integer digits as the value
    // has, a point as the separator.
    EXPECT_EQ(fixedPoint(123456789.125, 2), QStringLiteral("123456789.13"));
    EXPECT_EQ(fixedPoint(std::nextafter(123456789.125, 0.0), 2), QStringLiteral("123456789.12"));
    EXPECT_EQ(fixedPoint(-0.004, 2), QStringLiteral("0.00"));
    EXPECT_EQ(fixedPoint(2.675, 2), QStringLiteral("2.67"));
}

TEST(Errors, FloatingPointFaultsCarryTheirTexts)
{
    TAcadDocument connection;
    acad::server::setReachable(true);
    connection.Connect();
    WorkingFields f(connection);
    volatile double zero = 0, minusOne = -1, huge = 1000;
    struct Case {
        std::function<double()> compute;
        const char* message;
    };
    const Case cases[] = {
        {[&] { return std::sqrt(minusOne); }, "Invalid floating point operation"},
        {[&] { return 1.0 / zero; }, "Floating point division by zero"},
        {[&] { return std::exp(huge); }, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        // The fault surfaces before the value reaches the drawing ...
        bool failed = false;
        const QString message = runProcedure([&] {
            f.BasePoint = AcadPoint(c.compute(), 0, 0);
            f.ModelSpace().AddSphere(f.BasePoint, 1);
        }, &failed);
        EXPECT_TRUE(failed);
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        // ... or an edit box.
        EXPECT_EQ(runProcedure([&] { FloatToStrF(2 * c.compute(), 7, 3); }), QString::fromLatin1(c.message));
    }
    EXPECT_EQ(connection.ModelSpace().Count(), 0);
    // A procedure that runs through reports nothing; underflow is no fault.
    bool failed = true;
    EXPECT_TRUE(runProcedure([&] { f.Dim00 = std::exp(-1000.0 * huge); }, &failed).isEmpty());
    EXPECT_FALSE(failed);
    acad::server::shutdown();
}

// A conversion after the fault neither hides it nor goes before it: the
// procedure ends with the fault, and the faulted value never reaches the
// bank.
TEST(Errors, FaultBeforeAConversionIsReportedAndNotForgotten)
{
    TAcadDocument connection;
    WorkingFields f(connection);
    volatile double minusOne = -1;
    for (const char* typed : {"5", "пять"}) {
        SCOPED_TRACE(typed);
        bool failed = false;
        const QString message = runProcedure([&] {
            f.Dim00 = std::sqrt(minusOne);
            f.Dim01 = StrToFloat(QString::fromUtf8(typed));
        }, &failed);
        EXPECT_TRUE(failed);
        EXPECT_EQ(message, QStringLiteral("Invalid floating point operation"));
        EXPECT_EQ(f.Dim00, 0);
        EXPECT_EQ(f.Dim01, 0);
    }
    // A conversion that overflows or underflows inside the C runtime leaves no
    // fault behind, and a text that is not a number is reported as such.
    EXPECT_EQ(runProcedure([&] { f.Dim01 = StrToFloat(QStringLiteral("1e999")); }),
              QStringLiteral("'1e999' is not a valid floating point value"));
    bool failed = true;
    EXPECT_TRUE(runProcedure([&] { f.Dim01 = StrToFloat(QStringLiteral("1e-400")); }, &failed).isEmpty());
    EXPECT_FALSE(failed);
}

// Of two faults in one procedure the error names the one that came first.
TEST(Errors, TheFirstFaultOfAProcedureIsNamed)
{
    volatile double zero = 0, minusOne = -1, big = 1e308, sink = 0;
    const auto invalid = [&] { sink = std::sqrt(minusOne); };
    const auto zeroDivide = [&] { sink = 1.0 / zero; };
    const auto overflow = [&] { sink = big * 10; };
    const auto slope = [&] { sink = std::sin(3.141592653589793 * big / 180); }; // overflow, then sin(inf)
    struct Case {
        std::function<void()> first, second;
        const char* message;
    };
    const Case cases[] = {
        {overflow, invalid, "Floating point overflow"},
        {invalid, overflow, "Invalid floating point operation"},
        {zeroDivide, invalid, "Floating point division by zero"},
        {invalid, zeroDivide, "Invalid floating point operation"},
        {overflow, zeroDivide, "Floating point overflow"},
        {zeroDivide, overflow, "Floating point division by zero"},
        {slope, [] {}, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(runProcedure([&] {
                      c.first();
                      c.second();
                  }),
                  QString::fromLatin1(c.message));
    }
    // A procedure that runs an event loop (shows a dialog) still reports its
    // faults, and the next procedure starts afresh.
    EXPECT_EQ(runProcedure([&] {
                  QCoreApplication::processEvents();
                  zeroDivide();
              }),
              QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(runProcedure([&] { invalid(); }), QStringLiteral("Invalid floating point operation"));
    EXPECT_TRUE(runProcedure([&] { sink = 1.5 * 2; }).isEmpty());
}

// A thread started within a procedure (the drawing layer's work on solids)
// takes the procedure's watched state along, but its faults are its own: a
// procedure that is sound reports nothing, one that faults names its own
// fault, whatever the other thread met first.
TEST(Errors, FaultsOfAnotherThreadAreNotTheProcedures)
{
    volatile double zero = 0, minusOne = -1, sink = 0;
    const auto elsewhere = [&] { std::thread([&] { sink = 1.0 / zero; }).join(); };
    EXPECT_TRUE(runProcedure([&] {
                    elsewhere();
                    sink = 2.0 * 3;
                }).isEmpty());
    EXPECT_EQ(runProcedure([&] {
                  elsewhere();
                  sink = std::sqrt(minusOne);
              }),
              QStringLiteral("Invalid floating point operation"));
}

TEST(Errors, ErrorBoxAppendsAFullStopAfterLettersAndDigits)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"'' is not a valid floating point value", u"'' is not a valid floating point value."},
        {u"Объект удален", u"Объект удален."},
        {u"Width 5", u"Width 5."},
        {u"Done.", u"Done."},
        {u"Stop!", u"Stop!"},
        {u"(see above)", u"(see above)"},
        {u"trailing blank ", u"trailing blank "},
        {u"dash -", u"dash -"},
        {u"", u""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf16(in)), QString::fromUtf16(out));
}

TEST(Errors, RefusalsLoseTrailingBlanksAndFullStops)
{
    EXPECT_EQ(oleErrorMessage("Modeling Operation Error. \r\n", 0x80210072u), "Modeling Operation Error");
    EXPECT_EQ(oleErrorMessage("", 0x8002000Bu), "Invalid index");
    EXPECT_EQ(oleErrorMessage(" .", 0x80040201u), "OLE error 80040201");
}
