// Writing the changes of one busy game operation: 100 changed player rows written by the unit
// of work into the open transaction (target under 5 ms), and, apart, the commit of that
// transaction to the file.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/IDataAccessObjectExtensionMethods.h"
#include "data/ProjectSQLiteDatabaseService.h"
#include "data/UnitOfWork.h"
#include "data/models/UserRecipeDao.h"
#include "tests/support/TempDir.h"

namespace {

using Tavlek::Data::IDataAccessObjectExtensionMethods;
using ZUV::Business::UserRecipe;
using ZUV::Models::UserRecipeDao;

constexpr int kRows = 100;

// A player database in a temporary folder, with a recipe object for each id from 1 to 100. The
// constructor connects it and creates the rows; the benchmarks then change the same objects again
// and again.
class Game {
public:
    Game() : service(dir.Path(), ZUV_ASSETS_DIR), unitOfWork(std::make_shared<Tavlek::Data::UnitOfWork>()) {
        // Subscribed before Init, so the handler is in place when the connection is made. It
        // upgrades the database before the data access objects are given the connection.
        service.Connected.Subscribe([this](const std::shared_ptr<Tavlek::Data::SQLiteConnection>& connection) {
            service.Upgrade({});
            IDataAccessObjectExtensionMethods::SetUnitOfWork(unitOfWork);
            IDataAccessObjectExtensionMethods::SetConnection(connection);
            unitOfWork->SetConnection(connection);
        });
        service.Init("user.gamedata", "app.gamedata");
        static_cast<void>(UserRecipeDao::GetAll());
        for (int id = 1; id <= kRows; ++id) {
            auto recipe = std::make_shared<UserRecipe>();
            recipe->SetRecipeId(id);
            UserRecipeDao::Create(*recipe);
            recipes.push_back(recipe);
        }
    }

    ~Game() {
        // The unit of work and the connection are held statically by the extension methods, so
        // they would outlast this object if they were not cleared.
        service.Disconnect();
        IDataAccessObjectExtensionMethods::SetUnitOfWork({});
        IDataAccessObjectExtensionMethods::SetConnection({});
    }

    void ChangeEveryRow() {
        for (const auto& recipe : recipes) {
            // Raising both values by one makes every pass differ from the one before, so each of
            // the 100 rows has a real change to write.
            recipe->SetFV(recipe->FV() + 1);
            recipe->SetGachaCount(recipe->GachaCount() + 1);
            UserRecipeDao::Save(*recipe);
        }
    }

    Tavlek::Data::SQLiteConnection& Connection() { return *service.Connection(); }

    // Declared before `service`, whose constructor takes its path; being destroyed in reverse
    // order, the folder also goes after the service.
    ZUV::Testing::TempDir dir;
    Tavlek::Data::ProjectSQLiteDatabaseService service;
    std::shared_ptr<Tavlek::Data::UnitOfWork> unitOfWork;
    std::vector<std::shared_ptr<UserRecipe>> recipes;
};

void BM_UnitOfWorkCommit100Rows(benchmark::State& state) {
    Game game;
    // One transaction stays open across all iterations, so the timed Commit of the unit of work
    // does not include committing to the file.
    game.Connection().BeginTransaction();
    for (auto _ : state) {
        state.PauseTiming();
        game.ChangeEveryRow();
        state.ResumeTiming();
        game.unitOfWork->Commit();
    }
    game.Connection().Commit();
}
BENCHMARK(BM_UnitOfWorkCommit100Rows)->Unit(benchmark::kMicrosecond);

void BM_TransactionCommitToFile(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Connection().BeginTransaction();
        game.ChangeEveryRow();
        game.unitOfWork->Commit();
        state.ResumeTiming();
        // Only this call is timed: the transaction is opened and the rows are written into it
        // while the clock is paused.
        game.Connection().Commit();
    }
}
BENCHMARK(BM_TransactionCommitToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
