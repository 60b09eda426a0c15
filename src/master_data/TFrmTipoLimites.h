#pragma once
// The instrument groups of the limits: a version of a group (code, start) with its members,
// looked up, created, changed and deleted one at a time.

#include <QWidget>

#include "core/db/MemTable.h"
#include "master_data/InstrumentGroupStore.h"
#include "master_data/WindowControls.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmTipoLimites : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmTipoLimites(QWidget* parent = nullptr);
    ~TFrmTipoLimites() override;

    using State = session::reg::RecordEditor::State;

    QPushButton* BTN_Buscar = nullptr;
    QPushButton* InsertCia = nullptr;
    QPushButton* Deletecia = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* Btn_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QLabel* Lbl_Codigo = nullptr;
    QLineEdit* Ed_Codigo = nullptr;
    QGroupBox* RG_Tipo = nullptr;
    QRadioButton* Rb_Instrumento = nullptr;
    QRadioButton* Rb_Transaccion = nullptr;
    QLineEdit* Memo_Descripcion = nullptr;
    QComboBox* Cbo_Nacion = nullptr;
    QLineEdit* Ed_Fecha_Desde = nullptr;
    QLineEdit* Ed_Fecha_Hasta = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BTN_InsertDet = nullptr;
    QPushButton* BTN_EditDet = nullptr;
    QPushButton* BTN_DeleteDet = nullptr;

    core::MemTable T_TmpRTPRDet;

    State state() const { return editor_.state(); }
    void search();
    // Shows the stored version (what choosing it in the search does); false when there is none.
    bool loadGroup(const QString& codigo, TDateTime desde);
    void newGroup();
    void editGroup();
    void cancel();
    bool save();
    bool removeGroup();
    void addMember();
    void editMember();
    void deleteMember();
    void leaveStartDate();
    void exportGroups();

  protected:
    // A group being entered or changed is not dropped without asking.
    void closeEvent(QCloseEvent* event) override;

  private:
    void setType(bool transaccion);
    void refreshGrid();
    void setMemberButtons(bool enabled);
    void clearForm();

    session::reg::RecordEditor editor_;
    RtprHeader header_;
    reports::MemTableModel* model_ = nullptr;
};

}  // namespace master_data
