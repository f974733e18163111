#pragma once
// A file that cannot be deleted for the life of the object, as on a read-only
// folder: the folder loses its write permission, and where that does not stop
// this user (root), the file is made immutable. Marche() is false where
// neither holds on this file system.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

class FichierIndelebile {
public:
    explicit FichierIndelebile(const std::filesystem::path& fichier) : fichier_(fichier) {
        namespace fs = std::filesystem;
        std::error_code ec;
        dossier_ = fs::status(fichier.parent_path(), ec).permissions();
        fs::permissions(fichier.parent_path(), fs::perms::owner_read | fs::perms::owner_exec, ec);
        if (::access(fichier.parent_path().c_str(), W_OK) != 0) {
            marche_ = true;
            return;
        }
        fs::permissions(fichier.parent_path(), dossier_, ec);
        const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        int drapeaux = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux |= FS_IMMUTABLE_FL;
            immuable_ = marche_ = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        }
        ::close(fd);
    }
    ~FichierIndelebile() {
        std::error_code ec;
        if (immuable_) {
            const int fd = ::open(fichier_.c_str(), O_RDONLY | O_CLOEXEC);
            int drapeaux = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
                drapeaux &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
            }
            if (fd >= 0) ::close(fd);
        } else if (marche_) {
            std::filesystem::permissions(fichier_.parent_path(), dossier_, ec);
        }
    }
    FichierIndelebile(const FichierIndelebile&) = delete;
    FichierIndelebile& operator=(const FichierIndelebile&) = delete;

    bool Marche() const { return marche_; }

private:
    std::filesystem::path fichier_;
    std::filesystem::perms dossier_{};
    bool marche_ = false, immuable_ = false;
};
