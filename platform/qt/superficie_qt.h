#pragma once

#include "platform/ventana.h"

#include <QDialog>
#include <QHelpEvent>

namespace zempa {

/// The real window that shows a `ventana`, and feeds it the mouse and the keys.
class superficie_qt : public QDialog, private superficie {
public:
    superficie_qt(ventana& contenido, QWidget* padre);
    ~superficie_qt() override;

private:
    void invalida(const QRect& pixeles) override;
    void pinta_ya() override;
    void pon_puntero(const QImage& icono) override;
    void pon_titulo(const QString& titulo) override { setWindowTitle(titulo); }
    void retira() override { accept(); }

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

    QPointF en_twips(QPointF posicion) const;
    raton traduce(const QMouseEvent& evento) const;
    void muestra_pista(const QHelpEvent& evento);

    ventana& contenido;
    QRegion pendiente;
    int banda = 0; ///< In pixels, of each line of a border that the window draws itself.
    int borde = 0; ///< Around the scene.
};

} // namespace zempa
