#pragma once
// The entry of one member of an instrument group: the instrument (or transaction) code and the
// filters on rating, ticker classification, issuer, origin and motive. It edits the current row of
// the window's member table; the window posts or discards the row after it closes.

#include <QDialog>

#include "core/DateTime.h"
#include "session/register/FieldBinding.h"

#include "core/QtForward.h"

namespace core {
class MemTable;
}
namespace session::reg {
class TreeLookup;
}

namespace master_data {

class TFrmIngresoTipoLimites : public QDialog {
    Q_OBJECT
  public:
    // transaccion: the group's members are transaction codes; desde: the group's start, which
    // picks the rating agencies offered.
    TFrmIngresoTipoLimites(core::MemTable& members, bool transaccion, bool codeEnabled, TDateTime desde,
                           QWidget* parent = nullptr);

    QLabel* Lbl_Instrumento = nullptr;
    QComboBox* Cbo_Instrumento = nullptr;
    QComboBox* Cbo_Transaccion = nullptr;
    QLabel* Lbl_Descripcion = nullptr;
    QComboBox* Cbo_Clasif_Riesgo = nullptr;
    QComboBox* Cbo_Operacion = nullptr;
    QCheckBox* Chk_Incluye_Sin_Clasif = nullptr;
    QComboBox* Cbo_Codigo_Objeto = nullptr;
    session::reg::TreeLookup* Tree_Nodo = nullptr;
    QComboBox* Cbo_Cod_Obj_Excluye = nullptr;
    session::reg::TreeLookup* Tree_Nodo_Excluye = nullptr;
    QCheckBox* Chk_Incluye_No_Elegibles = nullptr;
    QComboBox* Cbo_Clasificadora_Emisor = nullptr;
    QComboBox* Cbo_Clasif_Riesgo_Emisor = nullptr;
    QComboBox* Cbo_Operac_Clasif_Emisor = nullptr;
    QComboBox* Cbo_TipoClasif_Emisor = nullptr;
    session::reg::TreeLookup* Tree_Nodo_Emisor = nullptr;
    QComboBox* Cbo_Operacion_Emisor = nullptr;
    QComboBox* Cbo_Origen_Posicion = nullptr;
    QLineEdit* Ed_Porcentaje_Max = nullptr;
    QComboBox* Cbo_Base_Relacion = nullptr;
    QLabel* Lbl_Base_Relacion = nullptr;
    QLabel* Lbl_Meses = nullptr;
    QLineEdit* Ed_Meses = nullptr;
    QGroupBox* Grp_Filtros_Origen = nullptr;
    QComboBox* Cbo_Destino = nullptr;
    QComboBox* Cbo_Uso = nullptr;
    QComboBox* Cbo_Relacionada = nullptr;
    QComboBox* Cbo_Operador_Motivo = nullptr;
    QComboBox* Cbo_Motivo_Inv = nullptr;
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    bool bCerrar = true;

    void done(int result) override;

  private:
    QComboBox* buildCodeRow(QFormLayout* form, bool codeEnabled);
    void buildRatingRows(QFormLayout* form);
    void buildTickerClassifications(QFormLayout* form);
    void buildIssuerBox(QFormLayout* form);
    void buildRelationRows(QFormLayout* form);
    void buildOriginFilters(QFormLayout* form);
    void fillLists(TDateTime desde);
    void bindFields(QComboBox* codeField);
    bool checkAccept();
    void showBase();
    void showOrigin();
    void showCodeDescription();

    core::MemTable& members_;
    bool transaccion_;
    session::reg::FieldBinding binding_;
};

}  // namespace master_data
