/*
 * Drives the bake with a tiny stage of its own, in which every text file is one job that provides
 * its own name as a key and requires the key it contains. Repeated runs over one project folder
 * show which jobs are redone, and which errors return.
 */
#include "bake/Bake.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace bake {
namespace {

/// Copies notes; a note's text names the note it needs.
void planNotes(Stage& stage) {
    for (const Source& note : stage.sources("notes", ".txt")) {
        // The lambda holds its own copy of the note, since the loop variable is gone by the time
        // the job runs.
        stage.add(note.name, {note}, [note](Job& job) {
            const std::string text = note.read();
            if (text == "!") throw BakeError(note.at(3), "shouting");
            job.write(note.name, text);
            job.provide(Kind::TextKey, note.name);
            job.require(Kind::TextKey, text, note.at(1));
        });
    }
}

class BakeTest : public testing::Test {
protected:
    void note(const std::string& name, const std::string& text) { writeFile(project / "content/notes" / name, text); }
    // Each call makes a new Bake, so a later run has to learn from the build folder what is
    // already done.
    Bake::Result run() { return Bake(project.path(), project / "build").run({&notes}); }

    TempFolder project;
    Stage::Registration notes{StageOrder::Texts, {}, planNotes};
};

TEST_F(BakeTest, RedoesOnlyWhatChangedOrWentMissing) {
    note("a.txt", "b");
    note("b.txt", "b");
    EXPECT_EQ(run().jobsRun, 2);
    EXPECT_EQ(run().jobsRun, 0);
    note("a.txt", "a");
    EXPECT_EQ(run().jobsRun, 1);
    std::filesystem::remove(project / "build/resources/b");
    EXPECT_EQ(run().jobsRun, 1);
}

TEST_F(BakeTest, ADeletedSourceTakesItsOutputAlongAndBreaksReferencesOfSkippedJobs) {
    note("a.txt", "b");
    note("b.txt", "b");
    EXPECT_THAT(run().errors, testing::IsEmpty());
    // The note a.txt is unchanged and its job is skipped, yet the key it required must still be
    // checked against what is left.
    std::filesystem::remove(project / "content/notes/b.txt");
    EXPECT_THAT(run().errors, testing::ElementsAre("content/notes/a.txt:1: there is no text key \"b\""));
    EXPECT_FALSE(std::filesystem::exists(project / "build/resources/b"));
}

TEST_F(BakeTest, AFailedJobFailsAgainUntilItIsMended) {
    note("a.txt", "!");
    // The second run sees the same source and must report the error again, so a failure may not
    // count as finished work.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run().errors, testing::ElementsAre("content/notes/a.txt:3: shouting"));
    }
}

}  // namespace
}  // namespace bake
