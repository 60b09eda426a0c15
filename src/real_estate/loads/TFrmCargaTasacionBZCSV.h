#pragma once
// Load of property appraisals (YQ_SUP_BRAIZ_TAS) from a separated or fixed-width file. Before the
// first line that would go in front of a later appraisal of its property the user is asked once
// whether to go on; Cancel stops the writing, the remaining lines are still checked and listed.

#include "reports/loads/FileLoadWindow.h"

namespace real_estate {

class TFrmCargaTasacionBZCSV : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TFrmCargaTasacionBZCSV(QWidget* parent = nullptr);

  protected:
    QList<int> fixedWidths() const override;
    void beforeLines(bool separated) override;
    void loadLine(const Line& line) override;
    QString errorTitle() const override { return QStringLiteral("Errores en la Carga de Tasacion Bien Raiz"); }
    QString templateName() const override { return QStringLiteral("BBRR Tasaciones"); }
    QString separatedTemplateName() const override { return QStringLiteral("BBRR Tasaciones BRAIZ"); }
    QStringList separatedTemplate(const QString& separator) const override;
    QStringList fixedTemplate() const override;
    bool separatedSampleEnds() const override { return true; }

  private:
    // False when the line may not be written: a later appraisal exists and the user cancelled now
    // or before in this load.
    bool mayWrite(const QString& cartera, const QString& rol, TDateTime master, TDateTime desde);

    bool asked_ = false;
    bool writing_ = true;
};

}  // namespace real_estate
