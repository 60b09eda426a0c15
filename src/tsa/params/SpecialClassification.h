#pragma once
// Special prepayment percentages for the tickers that a classification places under a node: per
// version, the classification nodes with a percentage and the years from the process date.

#include <QDialog>

#include "tsa/params/TFrmMatrizVersion.h"

#include "core/QtForward.h"

namespace session::reg {
class TreeLookup;
}

namespace tsa::params {

class TFrm_CastigoPorClasificacion : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_CastigoPorClasificacion(QWidget* parent = nullptr);

    QComboBox* edCod_Clasif = nullptr;
    session::reg::TreeLookup* edClasificacion = nullptr;
    QLineEdit* edCastigo = nullptr;

    // The node tree of the object now chosen.
    void edCod_ClasifExit();
    // "Acepta" closes only with a percentage that is a number.
    void accept() override;
};

// Mode "I" enters, any other modifies. Accepted: the code, the node's description, the percentage
// and the node number hold the choice; otherwise they are left as they were.
void Asigna_Clasificacion_Castigo(const QString& sModo, QString& sCodigo, QString& sDescripcion,
                                  double& fCastigo, double& fNodo, bool& bAcepta);

class TFrm_CastigoPorClasificacionNemotecnico : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_CastigoPorClasificacionNemotecnico(QWidget* parent = nullptr);

    void Ingresa1Click();
    void Modifica1Click();
    void Elimina1Click();

  protected:
    // Each node shows its current description.
    void rowsShown() override;
};

}  // namespace tsa::params
