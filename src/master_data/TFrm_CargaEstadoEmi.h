#pragma once
// The load of issuers' financial data from a separated file: each good line replaces the row of
// its issuer and start date.

#include "master_data/StepLoadWindow.h"

namespace master_data {

class TFrm_CargaEstadoEmi : public StepLoadWindow {
    Q_OBJECT
  public:
    explicit TFrm_CargaEstadoEmi(QWidget* parent = nullptr);

  protected:
    std::optional<StepError> loadLine(const QStringList& fields, core::Database& db) override;
    QString statusText() const override { return QStringLiteral("Cargando Antecedentes de  Emisores "); }
    QString modulo() const override { return QStringLiteral("Carga Antecedentes Emisor"); }
    QString errorTitle() const override { return QStringLiteral("ERRORES EN CARGA ANTECEDENTES EMISORES"); }
};

}  // namespace master_data
