// Reading data files: only regular files open, and never block; every read
// stops at its cap.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/RegularFile.h"
#include "support/OtherUser.h"

namespace {

namespace fs = std::filesystem;

// Ten bytes, so the caps of 16, 10 and 9 in the table below fall above, at and one under the
// length.
const std::vector<std::uint8_t> kBytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// What stands under the file's name.
enum class Kind { Regular, Empty, Missing, Folder, Fifo, ZeroDevice, LinkToRegular, SparseHuge };

// One row of the table. expectedSize is the length of the output vector after the call, so a
// refusal also has to state what it leaves there: 0.
struct ReadCase {
  const char* name;
  Kind kind;
  std::uint64_t cap;
  FileRead expected;
  std::size_t expectedSize;
};

// Each test gets a folder of its own, so a FIFO, link or directory left by one case cannot stand
// in the way of the next.
class RegularFileTest : public testing::TestWithParam<ReadCase> {
 protected:
  RegularFileTest() {
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/pomuru-regular-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the case linked to
  // /dev/zero leaves the device alone.
  ~RegularFileTest() override { fs::remove_all(folder_); }

  // Puts the wanted kind at folder_/data and returns that path. For Missing it creates nothing, so
  // the path names no file as long as nothing was made there before.
  std::string Make(Kind kind) const {
    const std::string path = (folder_ / "data").string();
    const std::string target = (folder_ / "target").string();
    switch (kind) {
      case Kind::Regular:
        Write(path, kBytes);
        break;
      case Kind::Empty:
        Write(path, {});
        break;
      case Kind::Missing:
        break;
      case Kind::Folder:
        fs::create_directory(path);
        break;
      case Kind::Fifo:
        // Nobody opens the other end. A plain blocking open for reading would wait here for a
        // writer and hang the test.
        mkfifo(path.c_str(), 0600);
        break;
      case Kind::ZeroDevice:
        fs::create_symlink("/dev/zero", path);
        break;
      case Kind::LinkToRegular:
        Write(target, kBytes);
        fs::create_symlink(target, path);
        break;
      case Kind::SparseHuge:
        Write(path, {});
        // Sets the length to 64 GiB without writing data, so the case costs next to no disk space
        // but reports a size far above the cap.
        fs::resize_file(path, 64ull << 30);
        break;
    }
    return path;
  }

  static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  fs::path folder_;
};

// The vector starts with one stale byte. A refused or empty read must still end with size 0, which
// shows that the old content is dropped on those paths too.
TEST_P(RegularFileTest, ReadsOnlyRegularFilesWithinTheCap) {
  const ReadCase& c = GetParam();
  const std::string path = Make(c.kind);
  std::vector<std::uint8_t> bytes = {42};  // left over from an earlier read
  EXPECT_EQ(ReadRegularFile(path.c_str(), c.cap, bytes), c.expected);
  EXPECT_EQ(bytes.size(), c.expectedSize);
  if (c.expected == FileRead::Read && c.expectedSize > 0) {
    EXPECT_EQ(bytes, kBytes);
  }
}

// The cap is inclusive: ten bytes with cap 10 are read whole, while cap 9 gives TooLarge and no
// bytes, not the first nine.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RegularFileTest,
    testing::Values(ReadCase{"Regular", Kind::Regular, 16, FileRead::Read, 10},
                    ReadCase{"ExactlyAtTheCap", Kind::Regular, 10, FileRead::Read, 10},
                    ReadCase{"OneByteOverTheCap", Kind::Regular, 9, FileRead::TooLarge, 0},
                    ReadCase{"Empty", Kind::Empty, 16, FileRead::Read, 0},
                    ReadCase{"Missing", Kind::Missing, 16, FileRead::Unopenable, 0},
                    ReadCase{"Folder", Kind::Folder, 16, FileRead::Unopenable, 0},
                    ReadCase{"FifoWithoutWriter", Kind::Fifo, 16, FileRead::Unopenable, 0},
                    ReadCase{"LinkToDevZero", Kind::ZeroDevice, 16, FileRead::Unopenable, 0},
                    ReadCase{"LinkToRegular", Kind::LinkToRegular, 16, FileRead::Read, 10},
                    ReadCase{"HugeSparse", Kind::SparseHuge, kBitmapMaxBytes, FileRead::TooLarge,
                             0}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

TEST_F(RegularFileTest, OpenedDescriptorBlocksAgainAndReadsFromItsPosition) {
  const std::string path = Make(Kind::Regular);
  const int descriptor = OpenRegularFile(path.c_str());
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0);
  // Skipping 4 of 10 bytes leaves exactly the cap of 6. Reading from the start instead would meet
  // ten bytes and give TooLarge.
  ASSERT_EQ(lseek(descriptor, 4, SEEK_SET), 4);
  std::vector<std::uint8_t> rest;
  EXPECT_EQ(ReadBounded(descriptor, 6, rest), FileRead::Read);
  EXPECT_EQ(rest, std::vector<std::uint8_t>(kBytes.begin() + 4, kBytes.end()));
  close(descriptor);
}

TEST_F(RegularFileTest, RefusalsTellWhy) {
  EXPECT_EQ(OpenRegularFile(Make(Kind::Folder).c_str()), -1);
  EXPECT_EQ(errno, EINVAL);
  // The directory must go first, or the Missing case would find it still there and fail with
  // EINVAL again instead of ENOENT.
  fs::remove(folder_ / "data");
  EXPECT_EQ(OpenRegularStream(Make(Kind::Missing).c_str()), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(RegularFileTest, UnreadableFileIsRefused) {
  const std::string path = Make(Kind::Regular);
  chmod(path.c_str(), 0);
  // Returns a plain int so that the same closure can be called directly or handed to RunAsNobody,
  // with both results compared alike.
  const auto read = [&path] {
    std::vector<std::uint8_t> bytes;
    return static_cast<int>(ReadRegularFile(path.c_str(), 16, bytes));
  };
  // Permission bits do not stop root, so mode 0 proves something only for another user. mkdtemp
  // makes the folder with mode 0700, hence the wider mode below: otherwise the folder would refuse
  // the read, not the file.
  if (geteuid() != 0) {
    EXPECT_EQ(read(), static_cast<int>(FileRead::Unopenable));
    return;
  }
  // Root reads any file: nobody tries, in a folder it may enter.
  chmod(folder_.c_str(), 0755);
  EXPECT_EQ(RunAsNobody(read), static_cast<int>(FileRead::Unopenable));
}

}  // namespace
