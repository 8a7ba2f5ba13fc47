#pragma once

#include <QString>

namespace zempa {

/// A disk of a kind of its own, made on an image and mounted on a folder, for root alone. Only this process
/// and those that it starts from now on see it, and the image has no name once it is mounted: both go
/// however the test ends.
class disco {
public:
    /// Of the kind that `mkfs.<tipo>` makes, on that folder.
    disco(const QString& tipo, QString carpeta);
    disco(const disco&) = delete;
    disco& operator=(const disco&) = delete;
    ~disco();

    /// Why it could not be mounted; empty when it is.
    QString falta;

private:
    const QString punto;
    bool montado = false;
};

} // namespace zempa
