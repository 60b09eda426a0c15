#pragma once
// The loads of the property register (YQ_SUP_BRAIZ) from a separated file. The Chilean load checks
// every line against the code lists, geography, currencies, equivalences and purchases and replaces
// the row of its key; the Peruvian one adds new rows. The whole file is one transaction: the first
// rejected line (told to the user) undoes every row of the file and ends the load.

#include <QString>
#include <QStringList>
#include <functional>

namespace real_estate {

class RegisterLoad {
  public:
    // The lines done and the total as the window's bar shows them, at a pace a user can follow.
    std::function<void(int done, int total)> progress;
    // Whether the company keeps the land share (the PORC_TERRE switch): the field is read only then.
    bool porcTerreno = false;

    // True when the file was loaded whole (lines skipped at the reload question aside).
    bool run(const QString& fileName, const QString& caption);

    // The template's lines: titles and two samples (a leasing and a direct property).
    static QStringList templateLines(const QString& separator);

    // The Peruvian load: new rows only, from 1 January 1900, each with a folio of the company's
    // "BRAIZ" counter and the ROL that folio makes (unless a Chilean user's file gives one).
    bool runPeruvian(const QString& fileName, const QString& caption);
    static QStringList peruvianTemplateLines(const QString& separator);

  private:
    bool runLines(const QString& fileName, const QString& caption, int fieldCount,
                  const std::function<QString(const QStringList&, int line)>& line);
    // The line's rejection message; empty when it was written or skipped by the user.
    QString loadLine(const QStringList& f, int line);
    QString loadPeruvianLine(const QStringList& f);
};

}  // namespace real_estate
