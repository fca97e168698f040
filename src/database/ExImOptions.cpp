/*
 * Builds one read-only table of option descriptions and hands out the same instance at every call.
 * The kind of a row decides what its starting value is: true or false for a check box, the number
 * 0 for a popup menu, a text for a field. Only popups carry menu rows, and only fields a typing
 * limit.
 */
#include "database/ExImOptions.h"

const std::vector<ExImOption> &exImOptions()
{
    // A function-local static is built on the first call and lives until the program ends, so
    // callers may keep the reference. Column and control names are separate strings because some
    // pairs differ: CBtitle and CBtitles in spelling, EFibctag and efibctag in case only.
    static const std::vector<ExImOption> options{
        {"CBtitle", "CBtitles", ExImOption::Check, false, {}},
        {"CBtime", "CBtime", ExImOption::Check, true, {}},
        {"CBjoin", "CBjoin", ExImOption::Check, true, {}},
        {"CBcat", "CBcat", ExImOption::Check, false, {}},
        {"CBfile", "CBfile", ExImOption::Check, false, {}},
        {"CBtext", "CBtext", ExImOption::Check, false, {}},
        {"CBetag", "CBetag", ExImOption::Check, false, {}},
        {"CBenddates", "CBenddates", ExImOption::Check, true, {}},
        {"PMeventD2", "PMeventD2", ExImOption::Popup, 0, {"dup value", "no value"}},
        {"PMedateformat", "PMedateformat", ExImOption::Popup, 0, {"YMD      ZORV format", "DMY", "MDY", "Year Only"}},
        {"CBepad", "CBepad", ExImOption::Check, true, {}},
        {"CBeBC", "CBeBC", ExImOption::Check, false, {}},
        {"EFeBCtag", "EFeBCtag", ExImOption::Field, QStringLiteral("BC"), {}, 5},
        {"PMeclock", "PMeclock", ExImOption::Popup, 0, {"0-23 H", "12-11AM PM", "0-11AM PM      "}},
        {"CBijoin", "CBijoin", ExImOption::Check, false, {}},
        {"CBibctag", "CBibctag", ExImOption::Check, false, {}},
        {"EFibctag", "efibctag", ExImOption::Field, QStringLiteral("B.C."), {}, 4},
        {"PMdateformat", "PMdateformat", ExImOption::Popup, 0, {"YMD       ZORV Format", "DMY", "MDY", "Year   Only"}},
        {"CBshortYear", "CBshortYear", ExImOption::Check, false, {}},
        {"PM2digit", "PM2digit", ExImOption::Popup, 0, {"-", "="}},
        {"PMclock", "PMclock", ExImOption::Popup, 0, {"0- 23 H", "1-12AM PM", "0-11AM PM"}},
        {"CBemptyfields", "CBemptyfields", ExImOption::Check, true, {}},
        {"PMisep", "PMisep", ExImOption::Popup, 0, {"/", "-", ".          ", "{jan, feb, ..., dec}"}},
        {"EFstartrecord", "EFstartrecord", ExImOption::Field, QStringLiteral("1"), {}, 7},
        {"EFnumberofrecords", "Efnumberofrecords", ExImOption::Field, QStringLiteral("99"), {}, 6},
    };
    return options;
}
