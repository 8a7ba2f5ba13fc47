// The floor of the benchmark: a full-screen window that changes its colour at each click.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class ventana_desnuda : public QWidget {
    void paintEvent(QPaintEvent* /*evento*/) override
    {
        QPainter(this).fillRect(rect(), roja ? Qt::red : Qt::blue);
    }
    void mouseReleaseEvent(QMouseEvent* /*evento*/) override
    {
        roja = !roja;
        update();
    }

    bool roja = false;
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication aplicacion(argc, argv);
    ventana_desnuda ventana;
    ventana.setAttribute(Qt::WA_OpaquePaintEvent);
    ventana.showFullScreen();
    return QApplication::exec();
}
